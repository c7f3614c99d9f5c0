/*
 * Keeps the locks and completions of buildings and their floors in line with the repairs done. A
 * floor's completion is derived from its set of repaired objects, and completed floors then open
 * those that name them as their condition. Check must have created the records before the other
 * functions use them, since they fetch floors with At.
 */
#include "progression/progress/MetaGameProgressController.h"

#include "progression/definitions/LevelSystemConstants.h"

namespace Com::Pelvanto::Nyra::LevelSystem::MetaGameProgressController {

namespace {

// Compares against the definition, so repaired ids that it no longer lists are ignored, and a
// floor without objects counts as completed.
bool IsAllCompleted(const MetaGameLevelProgress& level, const MetaGameLevelData& data) {
    return std::ranges::all_of(data.metaGameObjects, [&](const MetaGameObjectData& object) {
        return level.completedObjects.Contains(object.id);
    });
}

// Only ever opens floors. One that is open stays so even if the floor it depends on later stops
// being completed.
void UnlockLevels(MetaGameBuildingProgress& building, const MetaGameBuildingData& data) {
    for (const MetaGameLevelData& level : data.levels) {
        const MetaGameLevelProgress* condition = building.levels.Find(level.conditionLevel);
        // A negative conditionLevel means that the floor depends on no other.
        if (level.conditionLevel < 0 || (condition && condition->isCompleted)) {
            building.levels.At(level.levelId).isLocked = false;
        }
    }
}

} // namespace

int GetLastMetaGameBuildingId(const AllProgress& progress) {
    int last = 0;
    for (const auto& [buildingId, building] : progress.metaGameBuildingProgress) {
        if (!building.isLocked) {
            last = std::max(last, buildingId);
        }
    }
    return last;
}

int GetLastMetaGameLevelId(const MetaGameBuildingProgress& building, const MetaGameBuildingData& data) {
    // This is the result when no floor qualifies. Because the loop takes the minimum, the constant
    // has to be greater than the real level ids.
    int first = LevelSystemConstants::ComingSoonLevelId;
    for (const MetaGameLevelData& level : data.levels) {
        if (const MetaGameLevelProgress& record = building.levels.At(level.levelId);
            !record.isLocked && !record.isCompleted) {
            first = std::min(first, level.levelId);
        }
    }
    return first;
}

bool FixObject(MetaGameBuildingProgress& building, const MetaGameBuildingData& data, const MetaGameLevelData& level,
               int objectId) {
    MetaGameLevelProgress& record = building.levels.At(level.levelId);
    record.completedObjects.Add(objectId);
    record.isCompleted = IsAllCompleted(record, level);
    // Must follow the completion above, which is what the floors that depend on this one are
    // tested against.
    UnlockLevels(building, data);
    return record.isCompleted;
}

void Check(AllProgress& progress, const MetaGameBuildingData& data) {
    MetaGameBuildingProgress& building =
        progress.metaGameBuildingProgress.FindOrAdd(data.buildingId, {.buildingId = data.buildingId, .isLocked = true});
    for (const MetaGameLevelData& level : data.levels) {
        MetaGameLevelProgress& record = building.levels.FindOrAdd(level.levelId, {.isLocked = true});
        // Worked out anew each time, so an object added to the definition makes a completed floor
        // incomplete again until it is repaired.
        record.isCompleted = IsAllCompleted(record, level);
    }
    UnlockLevels(building, data);
    // A building without a condition opens here. One with a condition keeps the lock it had, as
    // this function does not look at the other building.
    building.isLocked = building.isLocked && data.conditionBuilding >= 0;
}

} // namespace Com::Pelvanto::Nyra::LevelSystem::MetaGameProgressController
