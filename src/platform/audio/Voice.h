#pragma once

#include "platform/async/Task.h"
#include "platform/audio/AudioClip.h"

#include <functional>

namespace Platform {

/// One clip sounding on the device, until it ends or this is destroyed. It needs an AudioDevice that is not silent.
class Voice final : public Owner {
public:
    /// `position` is asked once, when the clip is ready: at once for a short one, a few frames later for a long one.
    Voice(AudioClipPtr clip, float gain, bool loop, std::function<float()> position);
    ~Voice();

    void SetGain(float gain) const;
    void SetLoop(bool loop) const;
    void Seek(float seconds) const;

private:
    Task<> Start(AudioClipPtr clip, std::function<float()> position);

    unsigned source = 0;
    unsigned buffer = 0;
};

} // namespace Platform
