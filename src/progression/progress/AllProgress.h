#pragma once

#include "core/util/OrderedSet.h"
#include "progression/progress/StoryProgress.h"

namespace Com::Pelvanto::Nyra::LevelSystem {

/// What is saved of one floor of a building.
struct MetaGameLevelProgress {
    bool isDialogRead = false;
    bool isLocked = false;
    bool isCompleted = false;
    Util::OrderedSet<int> completedObjects;

    void DescribeJson(Revizidur::JsonHelper::JsonMembers& members);
};

/// What is saved of one building.
struct MetaGameBuildingProgress {
    int buildingId = 0;
    bool isCompleted = false;
    bool isLocked = false;
    bool isIntroDialogRead = false;
    Util::OrderedMap<int, MetaGameLevelProgress> levels;

    void DescribeJson(Revizidur::JsonHelper::JsonMembers& members);
};

/// The contents of the progress file.
struct AllProgress {
    Util::OrderedMap<int, StoryProgress> stories;
    /// The single building of files up to version 3.
    std::optional<MetaGameBuildingProgress> metaGameProgress;
    Util::OrderedMap<int, MetaGameBuildingProgress> metaGameBuildingProgress;
    /// Only in a file that has been migrated while the save store does not yet say so: the stars that this earned.
    std::optional<std::vector<int>> migrationStars;

    /// Null when there is no such record.
    const EpisodeProgress* FindEpisode(int storyId, int episodeId) const;

    void DescribeJson(Revizidur::JsonHelper::JsonMembers& members);
};

} // namespace Com::Pelvanto::Nyra::LevelSystem
