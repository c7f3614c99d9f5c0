/*
 * Maps the server's challenge data to its JSON names and picks the reward for a rank.
 */
#include "liveops/challenge/DailyChallengeModel.h"

#include "core/util/JsonExtensions.h"

namespace Com::Pelvanto::Nyra::LiveSystem {

using Revizidur::JsonHelper::JsonMembers;

void DailyChallengeRewardPackModel::DescribeJson(JsonMembers& members) {
    members("items", items);
    members("lower", lower);
    members("upper", upper);
}

std::vector<Economy::RewardItem> DailyChallengeModel::EarnedItems() const {
    if (rewards.empty()) {
        return {};
    }
    // With brackets 0 to 1, 1 to 10 and 10 to 50, rank 0 earns the first and rank 9 the second.
    // Rank 50 or no rank earns the last.
    const auto bracket = std::ranges::find_if(
        rewards, [this](const auto& pack) { return rank && pack.lower <= *rank && *rank < pack.upper; });
    return bracket != rewards.end() ? bracket->items : rewards.back().items;
}

// Holds only what the server sends; the fields the manager works out stay out.
void DailyChallengeModel::DescribeJson(JsonMembers& members) {
    members("id", id);
    members("storyId", storyId);
    members("episodeId", episodeId);
    members("timeLeft", timeLeft);
    members("isActive", isActive);
    members("rewards", rewards);
    members("rewardGold", rewardGold);
    members("rewardGoldMultiplier", rewardGoldMultiplier);
    members("leaderboardId", leaderboardId);
    members("levelInfo", levelInfo);
    members("date", date);
}

} // namespace Com::Pelvanto::Nyra::LiveSystem
