#pragma once

#include "economy/currency/RewardItem.h"
#include "progression/models/LevelSystemTypes.h"

#include <vector>

namespace Com::Pelvanto::Nyra::Economy {

/// The fixed rewards of one level.
struct LevelReward {
    int levelId = 0;
    LevelSystem::LevelType levelType = LevelSystem::LevelType::Story;
    std::vector<RewardItem> rewards;

    void Describe(Fields& fields);
};

struct EpisodeReward {
    int episodeId = 0;
    std::vector<LevelReward> levelRewards;

    void Describe(Fields& fields);
};

struct StoryReward {
    int storyId = 0;
    std::vector<EpisodeReward> episodeRewards;

    void Describe(Fields& fields);
};

/// Totals to be spread over many levels. What an episode has given already counts against both lists.
struct RewardPool {
    /// While the episode has clue levels left.
    std::vector<RewardItem> rewards;
    /// After that, until its last star.
    std::vector<RewardItem> continueRewards;

    const std::vector<RewardItem>& For(bool isStory) const { return isStory ? rewards : continueRewards; }
};

struct EpisodeRewardPool : RewardPool {
    int episodeId = 0;

    void Describe(Fields& fields);
};

/// Its totals are shared evenly between the story's episodes.
struct StoryRewardPool : RewardPool {
    int storyId = 0;
    std::vector<EpisodeRewardPool> episodeRewardPool;
    /// The most lines, beside gold, that one level gives.
    int maxItems = 0;

    void Describe(Fields& fields);
};

/// The data asset that defines what levels give.
struct LevelRewardData {
    static constexpr std::string_view ResourceName = "LevelRewardData";

    std::vector<StoryReward> storyRewards;
    std::vector<StoryRewardPool> storyRewardPool;

    void Describe(Fields& fields);
};

} // namespace Com::Pelvanto::Nyra::Economy
