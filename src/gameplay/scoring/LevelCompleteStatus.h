#pragma once

#include "economy/currency/RewardItem.h"
#include "progression/models/LevelModel.h"

#include <vector>

namespace Com::Pelvanto::Nyra::Gameplay {

/// How a level ended. All of it has been granted and saved by the time the result popup is given this.
struct LevelCompleteStatus {
    /// From finds and combos, without the bonuses.
    float score = 0;
    float timeBonus = 0;
    float accuracyBonus = 0;
    float hintBonus = 0;
    /// The candy that this play earned.
    int totalCandy = 0;
    /// Before any doubling.
    std::vector<Economy::RewardItem> rewards;
    /// Whether the booster gave all but boxes once more, and whether the modifier gave the gold once more.
    bool isDoubleGain = false;
    bool isDoubleGold = false;
    /// The episode's candy before this play.
    int prevCandy = 0;
    int targetCandy = 0;
    /// Its `levelType` tells a daily challenge.
    LevelSystem::LevelModel levelModel;
    /// Whether an interstitial comes before the way home.
    bool showAd = false;
    /// Whether the play advanced the story.
    bool isStoryLevel = false;
    LevelSystem::LevelCompletedResult levelCompletedResult = LevelSystem::LevelCompletedResult::None;

    float TotalScore() const { return hintBonus + (accuracyBonus + (timeBonus + score)); }
};

} // namespace Com::Pelvanto::Nyra::Gameplay
