/*
 * Starts an episode's ambient sounds under one shared cancellation token, so that restarting the
 * source ends them together. Music has no such token: it is replaced by the episode's list, or
 * stopped when that list is empty.
 */
#include "gameplay/level/EpisodeSound.h"

#include "content/audio/IMusicController.h"
#include "content/audio/ISoundController2d.h"

namespace Com::Pelvanto::Nyra::Gameplay {

void EpisodeSound::Play(const LevelSystem::EpisodeModel& episode) {
    for (const Revizidur::AudioSystem::Sound& sound : episode.ambientSounds) {
        soundController.PlaySound(sound, ambience.Token());
    }
    if (episode.episodeMusics.empty()) {
        musicController.StopMusic();
    } else {
        musicController.PlayMusic(true, episode.episodeMusics);
    }
}

} // namespace Com::Pelvanto::Nyra::Gameplay
