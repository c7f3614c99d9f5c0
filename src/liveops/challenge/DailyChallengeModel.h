#pragma once

#include "core/util/Countdown.h"
#include "economy/currency/RewardItem.h"
#include "platform/async/DateTime.h"
#include "progression/models/LevelModel.h"

#include <memory>
#include <optional>

namespace Com::Pelvanto::Nyra::LiveSystem {

/// The reward for the ranks from `lower` up to, but without, `upper`.
struct DailyChallengeRewardPackModel {
    std::vector<Economy::RewardItem> items;
    int lower = 0;
    int upper = 0;

    void DescribeJson(Revizidur::JsonHelper::JsonMembers& members);
};

/// One day's challenge: what the server says of it, and what the manager has worked out since.
struct DailyChallengeModel {
    std::string id;
    int storyId = 0;
    int episodeId = 0;
    /// Milliseconds, as of the reply.
    std::int64_t timeLeft = 0;
    /// False once its day is over.
    bool isActive = false;
    std::vector<DailyChallengeRewardPackModel> rewards;
    float rewardGold = 0;
    float rewardGoldMultiplier = 0;
    std::string leaderboardId;
    LevelSystem::LevelInfo levelInfo;
    std::string date;

    DateTime challengeDate;
    bool isCompleted = false;
    /// Only while it is playable.
    std::optional<LevelSystem::DailyChallengeLevelModel> levelModel;
    /// From 0. Absent too when the result never reached the leaderboard.
    std::optional<int> rank;
    std::optional<float> score;
    std::string challengeLeaderboardId;
    /// Runs while the challenge is active and its reply is the latest.
    std::unique_ptr<Util::Countdown> countdown;
    /// Its place among the challenges of one day.
    int order = 0;
    /// The closed leaderboard of a past day, or empty.
    std::string versionId;

    bool IsPlayable() const { return isActive && !isCompleted; }
    bool IsClaimable() const { return !isActive && isCompleted; }

    /// Milliseconds; null without a countdown.
    const Observable<std::int64_t>* CalculatedTimeLeft() const { return countdown ? &countdown->TimeLeft() : nullptr; }

    /// The items of the first bracket that holds the rank, else those of the last; none without brackets.
    std::vector<Economy::RewardItem> EarnedItems() const;

    void DescribeJson(Revizidur::JsonHelper::JsonMembers& members);
};

using DailyChallengePtr = std::shared_ptr<const DailyChallengeModel>;

} // namespace Com::Pelvanto::Nyra::LiveSystem
