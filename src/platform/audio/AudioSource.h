#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

#include <optional>

namespace Platform {

class AudioMixer;
class Voice;

/// Plays one clip at a time. Its position follows the unscaled clock, whether or not anything can be heard.
/// Deactivating its node stops it.
class AudioSource final : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const AudioClipPtr& Clip() const { return clip; }
    /// Stops what is playing.
    void SetClip(AudioClipPtr value);

    void SetLoop(bool value);
    void SetVolume(float value) { volume = value; }
    /// Makes it follow one of the mixer's levels.
    void SetOutput(std::shared_ptr<const AudioMixer> outputMixer, std::string_view parameter);
    /// The volume as the mixer leaves it.
    float Gain() const;

    /// In seconds into the clip.
    float Time() const;
    void SetTime(float seconds);

    bool IsPlaying() const;
    /// From the current position. Does nothing without a clip or on an inactive node.
    void Play();
    void Pause();
    /// Also goes back to the beginning.
    void Stop();

private:
    void OnDisable() override { Stop(); }
    void OnLateUpdate() override;
    double Elapsed() const;

    AudioClipPtr clip;
    std::shared_ptr<const AudioMixer> mixer;
    std::string mixerParameter;
    float volume = 1;
    bool loop = false;
    /// Where it stood at `playingSince`, or where it stands.
    float position = 0;
    std::optional<double> playingSince;
    std::unique_ptr<Voice> voice;
};

} // namespace Platform
