#pragma once

#include "content/audio/PlayingSound.h"
#include "core/util/Prelude.h"
#include "platform/async/Cancellation.h"
#include "platform/inject/Container.h"
#include "progression/models/EpisodeModel.h"

namespace Revizidur::AudioSystem {
class IMusicController;
class ISoundController2d;
} // namespace Revizidur::AudioSystem

namespace Com::Pelvanto::Nyra::Gameplay {

/// The ambience and the music of the episode that is being played. The ambience ends with the scene at the latest.
class EpisodeSound final : public Owner, public IDisposable {
public:
    EpisodeSound(Revizidur::AudioSystem::ISoundController2d& soundController,
                 Revizidur::AudioSystem::IMusicController& musicController)
        : soundController(soundController), musicController(musicController) {}

    void Play(const LevelSystem::EpisodeModel& episode);
    /// Stops the ambience, also what is still loading. The music goes on.
    void Stop() { ambience.Restart(); }
    void Dispose() override { Stop(); }

private:
    Revizidur::AudioSystem::ISoundController2d& soundController;
    Revizidur::AudioSystem::IMusicController& musicController;
    CancellationSource ambience;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
