/*
 * Plays one sound at a time and measures its length by a countdown. Play subscribes CountDown to
 * the frame loop; once the time is used up, SoundCompleted loops the sound, stops the unit or
 * leaves it, and then publishes the end. Stop ends the countdown and hands the unit back to its
 * pool.
 */
#include "content/audio/FxSource.h"

#include "content/audio/SoundFxPool.h"
#include "platform/async/FrameLoop.h"
#include "platform/scene/Registry.h"

namespace Revizidur::AudioSystem {

NYRA_COMPONENT(FxSource)

void FxSource::Play(Sound request, AudioClipPtr clip, const CancellationToken& token) {
    // Ends the previous play's countdown first; with two running, the new sound's time would pass
    // twice as fast.
    play.Reset();
    sound = std::move(request);
    ++generation;
    isActive = true;
    paused = false;

    AudioSource& source = Source();
    source.SetClip(std::move(clip));
    source.SetLoop(sound.loop);
    source.SetVolume(sound.volume);
    source.SetTime(sound.startTime);
    source.Play();

    remaining = PlayLength();
    FrameLoop::Get().On(Phase::Update).Subscribe(play, [this] { CountDown(); });
    token.OnCancel(play, [this] { Stop(); });
}

void FxSource::Stop() {
    play.Reset();
    remaining.reset();
    Source().SetClip(nullptr);
    // The flag is cleared before Despawn, so a repeated or nested Stop cannot give the unit back
    // twice.
    if (std::exchange(isActive, false) && sourcePool != nullptr) {
        sourcePool->Despawn(*this);
    }
}

void FxSource::Pause(bool pause) {
    paused = pause;
    if (pause) {
        Source().Pause();
    } else if (remaining) {
        Source().Play();
    }
}

float FxSource::PlayLength() const {
    const float clipLength = Source().Clip()->Length();
    // A requested length can only shorten: for a clip of 10 seconds, 4 gives 4, while 15 and 0
    // both give 10.
    return sound.length > 0 ? std::min(clipLength, sound.length) : clipLength;
}

void FxSource::CountDown() {
    if (paused || !remaining) {
        return;
    }
    // The end is noticed in the update after the time runs out: 0.01 less a frame of 0.016 leaves
    // -0.006, and the next update completes the sound.
    if (*remaining > 0) {
        *remaining -= FrameLoop::Get().DeltaTime(Clock::Unscaled);
    } else {
        SoundCompleted();
    }
}

void FxSource::SoundCompleted() {
    remaining.reset();
    if (sound.loop) {
        remaining = PlayLength();
        // A whole clip comes round by itself, without the click of a seek that is a frame late.
        if (sound.startTime > 0 || *remaining < Source().Clip()->Length()) {
            Source().SetTime(sound.startTime);
        }
    } else if (sound.autoDespawn) {
        // Without loop or autoDespawn the unit stays in use until someone calls Stop.
        Stop();
    }
    // Comes last, so that a subscriber can start a new play here without the steps above undoing
    // it.
    onFinished.Publish();
}

} // namespace Revizidur::AudioSystem
