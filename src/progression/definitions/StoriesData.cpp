/*
 * Looks up stories and episodes by id, joins added definitions to the ones already held, and binds
 * both to their names in the data. Episode relies on FindEpisode, which relies on FindStory, so a
 * missing story and a missing episode look the same to the caller.
 */
#include "progression/definitions/StoriesData.h"

#include "core/util/FindBy.h"
#include "platform/assets/DataRegistry.h"
#include "platform/scene/Fields.h"

#include <fmt/format.h>

namespace Com::Pelvanto::Nyra::LevelSystem {

using Util::FindBy;

NYRA_DATA(StoriesData)

int StoryData::TargetCandy() const {
    int total = 0;
    for (const EpisodeData& episode : episodes) {
        total += episode.targetCandy;
    }
    return total;
}

void StoryData::Describe(Fields& fields) {
    fields.Required("storyId", storyId);
    fields.Required("episodes", episodes);
    fields.Optional("conditionStoryId", conditionStoryId);
    fields.Optional("storyLanguages", storyLanguages);
}

const StoryData* StoriesData::FindStory(int storyId) const {
    return FindBy(stories, &StoryData::storyId, storyId);
}

const EpisodeData* StoriesData::FindEpisode(int storyId, int episodeId) const {
    const StoryData* story = FindStory(storyId);
    return story ? FindBy(story->episodes, &EpisodeData::episodeId, episodeId) : nullptr;
}

const EpisodeData& StoriesData::Episode(int storyId, int episodeId) const {
    const EpisodeData* episode = FindEpisode(storyId, episodeId);
    if (!episode) {
        throw std::out_of_range(fmt::format("Story {} has no episode {}", storyId, episodeId));
    }
    return *episode;
}

// Added entries go after the existing ones, whose indexes stay the same, and nothing is merged by
// id. The insertion may reallocate the lists, so don't keep a pointer or reference from the
// lookups across this call.
void StoriesData::Append(const StoriesData& additions) {
    stories.insert(stories.end(), additions.stories.begin(), additions.stories.end());
    characters.insert(characters.end(), additions.characters.begin(), additions.characters.end());
}

void StoriesData::Describe(Fields& fields) {
    fields.Required("stories", stories);
    fields.Optional("characters", characters);
}

} // namespace Com::Pelvanto::Nyra::LevelSystem
