#pragma once

#include "content/audio/Sound.h"
#include "progression/progress/StoryProgress.h"

namespace Com::Pelvanto::Nyra::LevelSystem {

/// An episode as it stood when it was asked for: its saved record, with what its definition adds.
struct EpisodeModel : EpisodeProgress {
    int storyId = 0;
    /// One for each mini-game, in their order.
    std::vector<std::string> secretObjects;
    std::vector<Revizidur::AudioSystem::Sound> ambientSounds;
    std::vector<Revizidur::AudioSystem::Sound> episodeMusics;
    int numberOfLevels = 0;
    int numberOfClueLevels = 0;
    /// The id of the last clue level.
    int targetLevel = -1;
    int numberOfMiniGames = 0;
    int minCandy = 0;
    int targetCandy = 0;
    float minGold = 0;
    float goldLevelMultiplier = 0;
    float minCandyGoldMultiplier = 0;
    float goldLevelCandyMultiplier = 0;
};

} // namespace Com::Pelvanto::Nyra::LevelSystem
