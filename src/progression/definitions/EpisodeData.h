#pragma once

#include "content/audio/Sound.h"
#include "progression/definitions/MiniGameData.h"

namespace Com::Pelvanto::Nyra::LevelSystem {

/// The definition of an episode. The ids of its levels, and of its clue levels, run 0, 1, 2 in list order.
struct EpisodeData {
    int episodeId = 0;
    /// The least that one play earns.
    int minCandy = 4;
    /// The candy for all five stars.
    int targetCandy = 100;
    std::vector<LevelData> levels;
    std::vector<ClueLevelPair> clueLevels;
    std::vector<MiniGameData> miniGames;
    std::vector<Revizidur::AudioSystem::Sound> ambientSounds;
    std::vector<Revizidur::AudioSystem::Sound> episodeMusics;
    float minGold = 100;
    float goldLevelMultiplier = 0.6F;
    float minCandyGoldMultiplier = 4;
    float goldLevelCandyMultiplier = 0.6F;

    int NumberOfLevels() const { return static_cast<int>(levels.size()); }
    int NumberOfClueLevels() const { return static_cast<int>(clueLevels.size()); }
    int NumberOfMiniGames() const { return static_cast<int>(miniGames.size()); }
    /// The id of the last clue level; -1 when there is none.
    int TargetLevel() const { return NumberOfClueLevels() - 1; }
    std::vector<std::string> SecretObjects() const;

    /// The story level or clue level with that id, or null.
    const LevelData* FindLevel(LevelType levelType, int levelId) const;
    const ClueLevelPair* FindClueLevel(int levelId) const;
    const MiniGameData* FindMiniGame(int miniGameId) const;
    const MiniGameData* FindMiniGame(std::string_view secretObject) const;

    void Describe(Fields& fields);
};

} // namespace Com::Pelvanto::Nyra::LevelSystem
