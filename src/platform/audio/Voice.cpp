#include "platform/audio/Voice.h"

#include "platform/async/WorkerPool.h"

#include <AL/al.h>

namespace Platform {
namespace {

/// A clip up to this long decodes in a few milliseconds, which are better spent than a frame of delay.
constexpr float ShortClipSeconds = 5;
/// A start this close to the beginning is taken from the beginning, so that no first note is cut.
constexpr float CatchUpSeconds = 0.5F;

} // namespace

Voice::Voice(AudioClipPtr clip, float gain, bool loop, std::function<float()> position) {
    alGenSources(1, &source);
    alGenBuffers(1, &buffer);
    SetGain(gain);
    SetLoop(loop);
    Start(std::move(clip), std::move(position)).Forget();
}

Voice::~Voice() {
    alDeleteSources(1, &source);
    alDeleteBuffers(1, &buffer);
}

void Voice::SetGain(float gain) const {
    alSourcef(source, AL_GAIN, std::max(gain, 0.0F));
}

void Voice::SetLoop(bool loop) const {
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void Voice::Seek(float seconds) const {
    alSourcef(source, AL_SEC_OFFSET, seconds);
}

Task<> Voice::Start(AudioClipPtr clip, std::function<float()> position) {
    const bool isShort = clip->Length() <= ShortClipSeconds;
    const std::vector<std::int16_t> samples =
        isShort ? clip->Decode() : co_await RunInBackground([clip] { return clip->Decode(); });
    alBufferData(buffer, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(std::span(samples).size_bytes()), clip->SampleRate());
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    if (const float seconds = position(); isShort || seconds > CatchUpSeconds) {
        Seek(seconds);
    }
    alSourcePlay(source);
}

} // namespace Platform
