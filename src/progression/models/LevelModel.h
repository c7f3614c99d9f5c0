#pragma once

#include "progression/definitions/LevelInfo.h"

namespace Com::Pelvanto::Nyra::LevelSystem {

/// A level to play: what is in it, and where it belongs.
struct LevelModel : LevelInfo {
    int storyId = 0;
    int episodeId = 0;
    int levelId = 0;
    bool showTutorial = false;
    LevelType levelType = LevelType::Story;

    /// "Story_0__Episode_1__Level_2__ClueLevel": the detail of every grant and spend of this level.
    std::string Detail() const;
};

/// The level of a daily challenge. Pass it by a pointer to LevelModel: a copy of the base alone loses the challenge.
struct DailyChallengeLevelModel : LevelModel {
    std::string challengeId;
    std::string leaderboardId;
    float rewardGold = 0;
    float rewardGoldMultiplier = 0;
};

} // namespace Com::Pelvanto::Nyra::LevelSystem
