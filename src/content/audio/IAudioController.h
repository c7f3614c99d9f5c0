#pragma once

#include "content/audio/PlayingSound.h"
#include "content/audio/Sound.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"

namespace Revizidur::AudioSystem {

/// One channel of sound, with the player's switch and volume for it. Both are stored as they are set.
class IAudioController {
public:
    virtual ~IAudioController() = default;

    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;

    /// True once InitializeAsync has ended, even in failure.
    virtual const Observable<bool>& IsLoaded() const = 0;
    /// Preloads the channel's clips.
    virtual Task<> InitializeAsync() = 0;

    /// Cancelling the token stops the sound.
    void PlaySound(Sound sound, CancellationToken token = {}) {
        PlayAndGetSource(std::move(sound), std::move(token)).Forget();
    }

    /// Gives an empty handle when the channel is off. A preloaded clip starts before this returns.
    virtual Task<PlayingSound> PlayAndGetSource(Sound sound, CancellationToken token = {}) = 0;
};

} // namespace Revizidur::AudioSystem
