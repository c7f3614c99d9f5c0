/*
 * Works out what a finished level gives. GetRewards takes its base from one of three sources, in
 * this order: a flat sum for a replay, the level's fixed rewards, or a share of the pools. A star
 * box and cards may come on top. It then records the result with the level system, and
 * GetPooledRewards subtracts the recorded amounts the next time, so a pooled level gets a part of
 * what is still left.
 */
#include "economy/loot/LevelRewardHelper.h"

#include "core/util/FindBy.h"
#include "core/util/ProjectConstants.h"
#include "economy/currency/CurrencyExtensions.h"
#include "gameplay/scoring/CandyStarUtility.h"
#include "platform/math/Random.h"
#include "progression/ILevelSystemController.h"

namespace Com::Pelvanto::Nyra::Economy {

using namespace LevelSystem;
using namespace Util::Constants::ProjectConstants;
using Util::FindBy;

namespace {

/// What an episode has to give in all.
struct Totals {
    // Empty when no pool names gold, which differs from a total of 0.
    std::optional<float> gold;
    std::vector<RewardItem> items;
};

// The story's totals are divided by the number of episodes, the episode's own are taken whole. Own
// gold replaces the story's share, while own items join the list: 3000 gold over 10 episodes is
// 300, unless the episode names 500.
Totals TotalsOf(const StoryRewardPool& pool, int episodeId, int numberOfEpisodes, bool isStory) {
    Totals totals;
    for (const RewardItem& line : pool.For(isStory)) {
        const float share = line.amount / static_cast<float>(numberOfEpisodes);
        if (line.currency != CurrencyType::Gold) {
            totals.items.push_back({line.currency, share});
        } else if (!totals.gold) {
            totals.gold = share;
        }
    }
    if (const auto* own = FindBy(pool.episodeRewardPool, &EpisodeRewardPool::episodeId, episodeId)) {
        for (const RewardItem& line : own->For(isStory)) {
            if (line.currency != CurrencyType::Gold) {
                totals.items.push_back(line);
            } else {
                totals.gold = line.amount;
            }
        }
    }
    return totals;
}

/// The levels that the rest is spread over, this one included: to the third star while clues remain, else to the last.
int LevelsLeft(const EpisodeModel& episode, const LevelModel& level, bool isStory) {
    constexpr float ThisLevel = 0.99F;
    const float share = isStory ? CandyStarUtility::EpisodeStarMultipliers[2] : 1.0F;
    const float missing =
        std::max(share * static_cast<float>(episode.targetCandy) - static_cast<float>(episode.candy), 0.0F);
    // The 0.99 counts this level without a full 1, so a rounding error just above a whole number
    // adds none. Outside the story, 30 candy missing at a minCandy of 20 is 1.5 + 0.99, rounded up
    // to 3 levels.
    const int levels = CeilToInt(missing / static_cast<float>(std::max(episode.minCandy, 1)) + ThisLevel);
    const bool isLastClue = level.levelType == LevelType::ClueLevel && level.levelId == episode.targetLevel;
    // A result of 1 makes the caller pay out every item left, so before the last clue level it
    // must be at least 2.
    return std::max(levels, isStory && !isLastClue ? 2 : 1);
}

float Given(const EpisodeModel& episode, CurrencyType currency) {
    return episode.givenRewards ? episode.givenRewards->ValueOr(currency) : 0;
}

} // namespace

std::vector<RewardItem> LevelRewardHelper::GetRewards(const LevelModel& level, const LevelOutcome& outcome) {
    std::vector<RewardItem> rewards;
    if (outcome.isReplay) {
        rewards = {{CurrencyType::Gold, ReplayGold}};
    } else if (const auto* fixed = GetFixedRewards(level); fixed && outcome.isStory) {
        rewards = *fixed;
    } else {
        rewards = GetPooledRewards(level, outcome.isStory);
    }
    // The star count alone would bring the box again at each later level that ends on the same
    // stars.
    if (const auto box = CheckStarReward(outcome.star); box && outcome.isNewStar) {
        rewards.push_back(*box);
    }
    for (const CollectableRarity rarity :
         levelSystem.CheckForCaseCollectable(level.storyId, level.episodeId, level.levelId, level.levelType)) {
        rewards.push_back({ToCurrency(rarity), 1});
    }
    // Must follow the pool calculation, which reads the amounts given so far.
    levelSystem.AddRewards(level.storyId, level.episodeId, rewards);
    return rewards;
}

std::vector<RewardItem> LevelRewardHelper::GetChallengeReward(const DailyChallengeLevelModel& challenge) {
    return {{CurrencyType::Gold, challenge.rewardGold}};
}

const std::vector<RewardItem>* LevelRewardHelper::GetFixedRewards(const LevelModel& level) const {
    const auto* story = FindBy(data.storyRewards, &StoryReward::storyId, level.storyId);
    const auto* episode = story ? FindBy(story->episodeRewards, &EpisodeReward::episodeId, level.episodeId) : nullptr;
    // Id and type together identify a level, so equal ids of different types stay apart.
    const auto identity = [](const auto& either) { return std::pair(either.levelId, either.levelType); };
    const auto* fixed = episode ? FindBy(episode->levelRewards, identity, identity(level)) : nullptr;
    return fixed ? &fixed->rewards : nullptr;
}

std::vector<RewardItem> LevelRewardHelper::GetPooledRewards(const LevelModel& level, bool isStory) const {
    const EpisodeModel episode = levelSystem.GetEpisode(level.storyId, level.episodeId);
    const auto* pool = FindBy(data.storyRewardPool, &StoryRewardPool::storyId, level.storyId);
    auto [totalGold, candidates] =
        pool ? TotalsOf(*pool, level.episodeId, levelSystem.GetStory(level.storyId).value().numberOfEpisodes, isStory)
             : Totals();
    const int levelsLeft = LevelsLeft(episode, level, isStory);
    const auto levels = static_cast<float>(levelsLeft);

    // With 300 in total, 120 given and 3 levels left, this level gets 180 / 3 = 60.
    const float gold = totalGold.value_or(levels * MinGold) - Given(episode, CurrencyType::Gold);
    std::vector<RewardItem> rewards = {{CurrencyType::Gold, (gold > 0 ? gold : ReplayGold) / levels}};

    for (RewardItem& candidate : candidates) {
        candidate.amount -= Given(episode, candidate.currency);
    }
    std::erase_if(candidates, [](const RewardItem& candidate) { return candidate.amount <= 0; });
    Random::Get().Shuffle(candidates);
    const auto count = static_cast<int>(candidates.size());
    // The last level hands out every candidate whole. Otherwise, with 4 candidates, 2 picked and 3
    // levels left, an amount of 6 becomes 6 / 3 * 4 / 2 = 4, and never more than the 6 that
    // remain.
    const int picked = levelsLeft == 1 || !pool ? count : std::min(count, pool->maxItems);
    for (int i = 0; i < picked; ++i) {
        const auto [currency, amount] = candidates[i];
        // The few that are picked make up for those left out.
        rewards.push_back({currency, std::min(amount, std::ceil(amount / levels * static_cast<float>(count) /
                                                                static_cast<float>(picked)))});
    }
    return rewards;
}

std::optional<RewardItem> LevelRewardHelper::CheckStarReward(int newStars) {
    if (newStars == CandyStarUtility::EpisodeStars) {
        return RewardItem{CurrencyType::PremiumBox, 1};
    }
    if (newStars == 2 || newStars == 4) {
        return RewardItem{CurrencyType::BasicBox, 1};
    }
    return std::nullopt;
}

} // namespace Com::Pelvanto::Nyra::Economy
