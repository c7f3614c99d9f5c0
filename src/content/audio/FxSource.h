#pragma once

#include "content/audio/Sound.h"
#include "platform/async/Cancellation.h"
#include "platform/audio/AudioSource.h"

namespace Revizidur::AudioSystem {

class SoundFxPool;

/// A playback unit: it times the sound on its node's AudioSource, loops it, reports its end and goes back to its pool.
class FxSource final : public Component {
public:
    /// Without a pool, stopping only silences it. The pool must outlive the unit's plays.
    void Initialize(SoundFxPool* pool) { sourcePool = pool; }

    AudioSource& Source() const { return GetNode().Require<AudioSource>(); }
    /// Published each time the sound's length has played, after the unit has looped or gone back to its pool.
    const Subject<>& OnFinished() const { return onFinished; }
    /// From Play until Stop.
    bool IsInUse() const { return isActive; }
    /// Counts the plays.
    int Generation() const { return generation; }

    void Play(Sound request, AudioClipPtr clip, const CancellationToken& token = {});
    /// Safe to repeat.
    void Stop();
    void Pause(bool pause);

private:
    float PlayLength() const;
    void CountDown();
    void SoundCompleted();

    Subject<> onFinished;
    Sound sound;
    SoundFxPool* sourcePool = nullptr;
    /// Holds the countdown and the link to the token, which end with the play.
    Lifetime play;
    /// In unscaled seconds; none once the length has played.
    std::optional<float> remaining;
    int generation = 0;
    bool isActive = false;
    bool paused = false;
};

} // namespace Revizidur::AudioSystem
