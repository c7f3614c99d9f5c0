#pragma once

#include "progression/models/MetaGameModels.h"

namespace Com::Pelvanto::Nyra::MetaGame {

/// The object of the entrance hall that the tutorial has the player repair.
inline constexpr int FirstRepairObjectId = 3;

/// Whether this is the entrance hall, which is built in.
inline bool IsFirstLevel(const LevelSystem::MetaGameLevelModel& level) {
    return level.buildingId == 0 && level.levelId == 0;
}

inline bool AwaitsFirstRepair(const LevelSystem::MetaGameLevelModel& level) {
    return IsFirstLevel(level) && !level.completedObjects.Contains(FirstRepairObjectId);
}

} // namespace Com::Pelvanto::Nyra::MetaGame
