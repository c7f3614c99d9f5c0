/*
 * Streams a decoded clip to an OpenAL source through a rotation of small buffers. Seek empties the
 * queue and fills the first few; Feed then refills those that were played and brings in one unused
 * buffer per call. Both go through Queue, which decodes from the file's current place and records
 * in `ended` whether it ran out.
 */
#include "platform/audio/Voice.h"

#include <AL/al.h>

namespace Platform {
namespace {

ALint Read(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

} // namespace

// The members are initialised in the order of their declaration, so `clip` is set before the
// others use it. At 44100 Hz in stereo, `samples` holds 5512 * 2 = 11024 values, an eighth of a
// second.
Voice::Voice(AudioClipPtr played, float gain, bool loop, float seconds)
    : clip(std::move(played)), file(clip->File()), loop(loop),
      samples(static_cast<std::size_t>(clip->SampleRate() / BuffersPerSecond) * clip->Channels()) {
    alGenSources(1, &source);
    alGenBuffers(BuffersPerSecond, buffers.data());
    SetGain(gain);
    Seek(seconds);
}

Voice::~Voice() {
    // The source goes first, since OpenAL refuses to delete buffers that are still attached to
    // one.
    alDeleteSources(1, &source);
    alDeleteBuffers(BuffersPerSecond, buffers.data());
}

void Voice::SetGain(float gain) const {
    alSourcef(source, AL_GAIN, std::max(gain, 0.0F));
}

void Voice::Seek(float seconds) {
    alSourceStop(source);
    // Detaches the whole queue, which OpenAL allows only once the source has stopped; every buffer
    // can then be filled again.
    alSourcei(source, AL_BUFFER, AL_NONE);
    const auto frame = static_cast<sf_count_t>(seconds * static_cast<float>(clip->SampleRate()));
    ended = frame >= file.Info().frames || sf_seek(file.Handle(), frame, SEEK_SET) < 0;
    for (unqueued = 0; unqueued < BuffersAtStart; ++unqueued) {
        Queue(buffers.at(unqueued));
    }
    alSourcePlay(source);
}

void Voice::Feed(float seconds) {
    if (Read(source, AL_SOURCE_STATE) == AL_STOPPED) {
        // A source also stops when a single play is over, and that must not start it again.
        if (!ended || loop) {
            Seek(seconds);
        }
        return;
    }
    for (ALint played = Read(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        Queue(buffer);
    }
    // After a start with two buffers, six calls bring in the other six.
    if (unqueued < buffers.size()) {
        Queue(buffers.at(unqueued++));
    }
}

void Voice::Queue(unsigned buffer) {
    sf_count_t filled = 0;
    while (filled < std::ssize(samples) && (!ended || loop)) {
        const bool rewound = ended;
        if (rewound) {
            sf_seek(file.Handle(), 0, SEEK_SET);
        }
        const sf_count_t count = sf_read_short(file.Handle(), &samples[filled], std::ssize(samples) - filled);
        filled += count;
        ended = filled < std::ssize(samples);
        // Nothing read even from the beginning means that the clip has no samples to give, and a
        // loop would spin here forever. Otherwise, a loop with 3000 values left takes them,
        // rewinds and fills the other 8024 from the start.
        if (count == 0 && rewound) {
            break;
        }
    }
    if (filled > 0) {
        alBufferData(buffer, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(filled * sizeof(std::int16_t)), clip->SampleRate());
        alSourceQueueBuffers(source, 1, &buffer);
    }
}

} // namespace Platform
