/*
 * Derives the playing position from the unscaled clock and lets a Voice follow it. The position is
 * `position` plus the time since `playingSince`; Play starts that clock and Pause folds its run
 * back into `position`. A voice is made only where the device can sound, so timing works without
 * one. OnLateUpdate then passes it the current gain and time.
 */
#include "platform/audio/AudioSource.h"

#include "platform/async/FrameLoop.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/Voice.h"
#include "platform/scene/Registry.h"

namespace Platform {
namespace {

double Now() {
    return FrameLoop::Get().Time(Clock::Unscaled);
}

} // namespace

NYRA_COMPONENT(AudioSource)

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::SetClip(AudioClipPtr value) {
    Stop();
    clip = std::move(value);
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    if (voice) {
        voice->SetLoop(loop);
    }
}

void AudioSource::SetOutput(std::shared_ptr<const AudioMixer> outputMixer, std::string_view parameter) {
    mixer = std::move(outputMixer);
    mixerParameter = parameter;
}

float AudioSource::Gain() const {
    return mixer ? volume * mixer->Gain(mixerParameter) : volume;
}

float AudioSource::Time() const {
    if (!clip) {
        return 0;
    }
    const double length = clip->Length();
    // Ten seconds into a clip of four, a loop stands at 2 and a single play at 4.
    return static_cast<float>(loop ? std::fmod(Elapsed(), length) : std::min(Elapsed(), length));
}

void AudioSource::SetTime(float seconds) {
    position = std::max(seconds, 0.0F);
    // Without a restart of the clock, the seconds already played would be added to the new
    // position.
    if (playingSince) {
        playingSince = Now();
    }
    if (voice) {
        voice->Seek(Time());
    }
}

bool AudioSource::IsPlaying() const {
    // A set `playingSince` implies a clip: Play demands one, and SetClip stops before it changes
    // it.
    return playingSince && (loop || Elapsed() < clip->Length());
}

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled() || IsPlaying()) {
        return;
    }
    playingSince = Now();
    const AudioDevice* device = AudioDevice::Find();
    // Asked again because a single play from the very end is over at once and needs no voice.
    if (device != nullptr && !device->IsSilent() && IsPlaying()) {
        voice = std::make_unique<Voice>(clip, Gain(), loop, Time());
    }
}

void AudioSource::Pause() {
    // Time must be read before the clock is reset, or the stretch since Play is lost.
    position = Time();
    playingSince.reset();
    voice.reset();
}

void AudioSource::Stop() {
    Pause();
    position = 0;
}

void AudioSource::OnLateUpdate() {
    if (voice) {
        voice->SetGain(Gain());
        voice->Feed(Time());
    }
}

double AudioSource::Elapsed() const {
    return position + (playingSince ? Now() - *playingSince : 0);
}

} // namespace Platform
