#pragma once

#include "economy/loot/LevelRewardData.h"
#include "progression/models/LevelModel.h"

namespace Com::Pelvanto::Nyra::LevelSystem {
class ILevelSystemController;
}

namespace Com::Pelvanto::Nyra::Economy {

/// Where a finished level leaves its episode.
struct LevelOutcome {
    bool isNewStar = false;
    /// The episode's stars after this level.
    int star = 0;
    /// The episode has clue levels left.
    bool isStory = false;
    bool isReplay = false;
};

/// Decides what a finished level gives. Granting it is for the caller.
class LevelRewardHelper {
public:
    LevelRewardHelper(const LevelRewardData& data, LevelSystem::ILevelSystemController& levelSystem)
        : data(data), levelSystem(levelSystem) {}

    /// Call it once, after the level's candy is added: it unlocks the cards earned and records the rewards as given.
    std::vector<RewardItem> GetRewards(const LevelSystem::LevelModel& level, const LevelOutcome& outcome);

    static std::vector<RewardItem> GetChallengeReward(const LevelSystem::DailyChallengeLevelModel& challenge);

    /// Null when the level has no rewards of its own.
    const std::vector<RewardItem>* GetFixedRewards(const LevelSystem::LevelModel& level) const;

    /// This level's share of what the pools still hold for its episode, gold first.
    std::vector<RewardItem> GetPooledRewards(const LevelSystem::LevelModel& level, bool isStory) const;

    /// The box for reaching exactly that many stars, if there is one.
    static std::optional<RewardItem> CheckStarReward(int newStars);

private:
    const LevelRewardData& data;
    LevelSystem::ILevelSystemController& levelSystem;
};

} // namespace Com::Pelvanto::Nyra::Economy
