#pragma once

#include "progression/definitions/LevelSystemConstants.h"
#include "progression/progress/AllProgress.h"

namespace Com::Pelvanto::Nyra::LevelSystem {

/// One line of the cost of a repair.
struct MetaGameFixItemModel {
    Economy::CurrencyType currency = Economy::CurrencyType::Gold;
    float amount = 0;
};

/// Something to repair, and its cost.
struct MetaGameObjectModel {
    int buildingId = 0;
    int levelId = 0;
    int id = 0;
    std::vector<MetaGameFixItemModel> fixItems;
};

/// A floor as it stood when it was asked for: its saved record, with what its definition adds.
struct MetaGameLevelModel : MetaGameLevelProgress {
    int buildingId = 0;
    int levelId = 0;
    std::vector<MetaGameObjectModel> metaGameObjects;
    int floorNumber = 0;
    int conditionLevel = 0;

    bool IsComingSoon() const { return levelId == LevelSystemConstants::ComingSoonLevelId; }

    /// What a building shows when it has no level left to repair.
    static MetaGameLevelModel CreateComingSoon() {
        return {{.isDialogRead = true, .isCompleted = true}, 0, LevelSystemConstants::ComingSoonLevelId, {}, -1, -1};
    }
};

/// A building as it stood when it was asked for.
struct MetaGameBuildingModel {
    int buildingId = 0;
    bool isCompleted = false;
    bool isLocked = false;
    int numberOfFloors = 0;
    /// For each floor, the tag of its title followed by its values.
    std::vector<std::vector<std::string>> floorTags;
    bool showComingSoon = false;
    int conditionBuilding = -1;
    bool isIntroDialogRead = false;
    /// These hold the saved record only; GetMetaLevel gives the rest.
    Util::OrderedMap<int, MetaGameLevelModel> levels;
};

} // namespace Com::Pelvanto::Nyra::LevelSystem
