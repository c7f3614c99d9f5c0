#pragma once

#include "content/language/AdditionalLanguage.h"
#include "economy/currency/CurrencyType.h"
#include "progression/definitions/DialogInfo.h"
#include "progression/models/LevelSystemTypes.h"

#include <optional>

namespace Platform {
class Fields;
}

namespace Com::Pelvanto::Nyra::LevelSystem {

/// One line of the cost of a repair.
struct MetaGameFixItemData {
    Economy::CurrencyType currency = Economy::CurrencyType::Gold;
    float amount = 0;

    void Describe(Fields& fields);
};

/// Something to repair.
struct MetaGameObjectData {
    int id = 0;
    /// Plays after the repair.
    std::optional<DialogInfo> dialogInfo;
    std::vector<MetaGameFixItemData> fixItems;

    void Describe(Fields& fields);
};

/// One floor of a building.
struct MetaGameLevelData {
    int levelId = 0;
    int floorNumber = 0;
    std::vector<MetaGameObjectData> metaGameObjects;
    std::optional<DialogInfo> metaGameLevelIntro;
    std::optional<DialogInfo> metaGameLevelOutro;
    /// The level of the same building whose completion opens this one; negative for none.
    int conditionLevel = -1;

    /// `objectId` matters only for PostMetaGameObject.
    std::optional<DialogInfo> GetDialogInfo(DialogType dialogType, int objectId) const;

    void Describe(Fields& fields);
};

/// The title of a floor: a tag and the values of its placeholders.
struct FloorTag {
    std::string tag;
    std::vector<std::string> values;

    void Describe(Fields& fields);
};

/// The definition of a building.
struct MetaGameBuildingData {
    int buildingId = 0;
    int numberOfFloors = 0;
    std::vector<MetaGameLevelData> levels;
    std::optional<DialogInfo> metaGameIntro;
    std::vector<FloorTag> floorTags;
    bool showComingSoon = false;
    /// Negative for a building that is open from the start.
    int conditionBuilding = -1;
    std::vector<LanguageSystem::AdditionalLanguage> metaLanguages;

    /// For each floor, its tag followed by its values.
    std::vector<std::vector<std::string>> FloorTags() const;

    void Describe(Fields& fields);
};

/// The data asset that defines buildings: one is built in, and another is downloaded and added to it.
struct MetaGameData {
    static constexpr std::string_view ResourceName = "MetaGame/MetaGameData";
    static constexpr std::string_view AdditionsKey = "MetaGameData";

    std::vector<MetaGameBuildingData> buildings;

    /// Both throw when there is no such definition.
    const MetaGameBuildingData& Building(int buildingId) const;
    const MetaGameLevelData& Level(int buildingId, int levelId) const;

    /// Null when there is no such definition.
    const MetaGameBuildingData* FindBuilding(int buildingId) const;
    const MetaGameLevelData* FindLevel(int buildingId, int levelId) const;

    /// The first building of `additions` continues the first one here; the others are new.
    void Append(const MetaGameData& additions);

    void Describe(Fields& fields);
};

} // namespace Com::Pelvanto::Nyra::LevelSystem
