/*
 * Maps the reward asset's fields onto its nested structures, from story to episode to level for
 * fixed rewards and from story to episode for pools. The story pools are required, whereas the
 * fixed rewards may be left out: levels then draw from the pools.
 */
#include "economy/loot/LevelRewardData.h"

#include "platform/assets/DataRegistry.h"

namespace Com::Pelvanto::Nyra::Economy {

NYRA_DATA(LevelRewardData)

void LevelReward::Describe(Fields& fields) {
    fields.Required("levelId", levelId);
    fields.Required("levelType", levelType);
    fields.Required("rewards", rewards);
}

void EpisodeReward::Describe(Fields& fields) {
    fields.Required("episodeId", episodeId);
    fields.Required("levelRewards", levelRewards);
}

void StoryReward::Describe(Fields& fields) {
    fields.Required("storyId", storyId);
    fields.Required("episodeRewards", episodeRewards);
}

// Either list may be missing, which leaves the story's share of that list as it is.
void EpisodeRewardPool::Describe(Fields& fields) {
    fields.Required("episodeId", episodeId);
    fields.Optional("rewards", rewards);
    fields.Optional("continueRewards", continueRewards);
}

void StoryRewardPool::Describe(Fields& fields) {
    fields.Required("storyId", storyId);
    fields.Required("maxItems", maxItems);
    fields.Optional("episodeRewardPool", episodeRewardPool);
    fields.Optional("rewards", rewards);
    fields.Optional("continueRewards", continueRewards);
}

void LevelRewardData::Describe(Fields& fields) {
    fields.Required("storyRewardPool", storyRewardPool);
    fields.Optional("storyRewards", storyRewards);
}

} // namespace Com::Pelvanto::Nyra::Economy
