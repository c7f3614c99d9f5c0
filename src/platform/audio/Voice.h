#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundFile.h"

#include <array>

namespace Platform {

/// One clip sounding on the device, until it ends or this is destroyed. It is decoded a second ahead of what is heard,
/// but only a quarter of that at once as it starts, so that a scene that starts many sounds is not held up; the rest
/// follows a buffer a frame. It needs an AudioDevice that is not silent.
class Voice {
public:
    /// Starts `seconds` into the clip.
    Voice(AudioClipPtr played, float gain, bool loop, float seconds);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void SetGain(float gain) const;
    void SetLoop(bool value) { loop = value; }
    void Seek(float seconds);

    /// Replaces what has been played; call it every frame. If the frames stalled for so long that the sound ran dry,
    /// it goes on from `seconds`.
    void Feed(float seconds);

private:
    static constexpr int BuffersPerSecond = 8;
    static constexpr int BuffersAtStart = 2;

    /// Queues the next stretch of the clip in `buffer`, unless it has ended.
    void Queue(unsigned buffer);

    AudioClipPtr clip;
    SoundFile file;
    bool loop;
    bool ended = false;
    std::vector<std::int16_t> samples;
    unsigned source = 0;
    std::array<unsigned, BuffersPerSecond> buffers{};
    /// Those from this one on have not been queued since the last start.
    std::size_t unqueued = 0;
};

} // namespace Platform
