/*
 * Takes the place of the sound controller and records the name of each requested sound in call
 * order, repeats included, so that a test can compare the list with what it expects.
 */
#pragma once

#include "content/audio/ISoundController2d.h"

namespace Testing {

/// A sound channel that only notes what it is asked to play.
struct HeardSounds final : Revizidur::AudioSystem::ISoundController2d {
    using PlayingSound = Revizidur::AudioSystem::PlayingSound;

    bool Enabled() const override { return true; }
    // Ignored, so Enabled stays true whatever the caller sets.
    void SetEnabled(bool) override {}
    float Volume() const override { return 1; }
    void SetVolume(float) override {}
    const Platform::Observable<bool>& IsLoaded() const override { return loaded; }
    Platform::Task<> InitializeAsync() override { return {}; }

    Platform::Task<PlayingSound> PlayAndGetSource(Revizidur::AudioSystem::Sound sound,
                                                  Platform::CancellationToken) override {
        names.push_back(sound.name);
        // The task is already finished, so a caller that awaits it gets an empty PlayingSound
        // without waiting for frames.
        return Platform::Task<PlayingSound>::FromResult(PlayingSound());
    }

    // True from the start, so code that waits for loading can go on.
    Platform::Observable<bool> loaded{true};
    std::vector<std::string> names;
};

} // namespace Testing
