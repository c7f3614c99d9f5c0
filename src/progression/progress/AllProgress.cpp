/*
 * Pairs the fields of floor, building and whole-progress records with the names they have in the
 * progress file, and looks up a saved episode by story and episode id. The quoted names are the
 * file format: a renamed one would no longer match what is already saved.
 */
#include "progression/progress/AllProgress.h"

#include "core/util/JsonExtensions.h"

namespace Com::Pelvanto::Nyra::LevelSystem {

using Revizidur::JsonHelper::JsonMembers;

void MetaGameLevelProgress::DescribeJson(JsonMembers& members) {
    members("IsDialogRead", isDialogRead);
    members("IsLocked", isLocked);
    members("IsCompleted", isCompleted);
    members("CompletedObjects", completedObjects);
}

void MetaGameBuildingProgress::DescribeJson(JsonMembers& members) {
    members("BuildingId", buildingId);
    members("IsCompleted", isCompleted);
    members("IsLocked", isLocked);
    members("IsIntroDialogRead", isIntroDialogRead);
    members("Levels", levels);
}

// Takes two steps, story then episode, and adds nothing on a miss, so a condition can ask about an
// episode that has no record.
const EpisodeProgress* AllProgress::FindEpisode(int storyId, int episodeId) const {
    const StoryProgress* story = stories.Find(storyId);
    return story ? story->episodes.Find(episodeId) : nullptr;
}

void AllProgress::DescribeJson(JsonMembers& members) {
    members("Stories", stories);
    members("MetaGameProgress", metaGameProgress);
    members("MetaGameBuildingProgress", metaGameBuildingProgress);
    members("MigrationStars", migrationStars);
}

} // namespace Com::Pelvanto::Nyra::LevelSystem
