/*
 * Holds the buildings, their levels and the objects to repair, and answers lookups by id. Building
 * and Level are for ids that must exist and throw on a miss, while the Find methods they rest on
 * return null. Append merges further data into the same lists, which can move their elements, so
 * pointers and references obtained earlier must not be used after it.
 */
#include "progression/definitions/MetaGameData.h"

#include "core/util/FindBy.h"
#include "core/util/JsonField.h"
#include "platform/assets/DataRegistry.h"

#include <fmt/format.h>

namespace Com::Pelvanto::Nyra::LevelSystem {

using Util::FindBy;

NYRA_DATA(MetaGameData)

void MetaGameFixItemData::Describe(Fields& fields) {
    fields.Required("Currency", currency);
    fields.Required("Amount", amount);
}

void MetaGameObjectData::Describe(Fields& fields) {
    fields.Required("Id", id);
    fields.Optional("DialogInfo", dialogInfo);
    fields.Required("FixItems", fixItems);
}

// Only PostMetaGameObject uses objectId. An unknown object, an object without a dialog and a type
// not listed here all give an empty result.
std::optional<DialogInfo> MetaGameLevelData::GetDialogInfo(DialogType dialogType, int objectId) const {
    switch (dialogType) {
    case DialogType::PreMetaGameLevel:
        return metaGameLevelIntro;
    case DialogType::PostMetaGameLevel:
        return metaGameLevelOutro;
    case DialogType::PostMetaGameObject: {
        const MetaGameObjectData* object = FindBy(metaGameObjects, &MetaGameObjectData::id, objectId);
        return object ? object->dialogInfo : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

void MetaGameLevelData::Describe(Fields& fields) {
    fields.Required("levelId", levelId);
    fields.Required("metaGameObjects", metaGameObjects);
    fields.Optional("floorNumber", floorNumber);
    fields.Optional("metaGameLevelIntro", metaGameLevelIntro);
    fields.Optional("metaGameLevelOutro", metaGameLevelOutro);
    fields.Optional("conditionLevel", conditionLevel);
}

void FloorTag::Describe(Fields& fields) {
    fields.Required("tag", tag);
    fields.Optional("values", values);
}

std::vector<std::vector<std::string>> MetaGameBuildingData::FloorTags() const {
    std::vector<std::vector<std::string>> tags;
    for (const FloorTag& floor : floorTags) {
        auto& texts = tags.emplace_back(floor.values);
        // The floor's tag goes in front of its values: tag A with values B and C gives A, B, C,
        // and a floor without values gives a list of just its tag.
        texts.insert(texts.begin(), floor.tag);
    }
    return tags;
}

void MetaGameBuildingData::Describe(Fields& fields) {
    fields.Required("buildingId", buildingId);
    fields.Required("levels", levels);
    fields.Optional("numberOfFloors", numberOfFloors);
    fields.Optional("metaGameIntro", metaGameIntro);
    fields.Optional("floorTags", floorTags);
    fields.Optional("showComingSoon", showComingSoon);
    fields.Optional("conditionBuilding", conditionBuilding);
    fields.Optional("metaLanguages", metaLanguages);
}

// The reference points into the stored list, so it lives no longer than that list stays unchanged.
const MetaGameBuildingData& MetaGameData::Building(int buildingId) const {
    const MetaGameBuildingData* building = FindBuilding(buildingId);
    if (!building) {
        throw std::out_of_range(fmt::format("There is no building {}", buildingId));
    }
    return *building;
}

const MetaGameLevelData& MetaGameData::Level(int buildingId, int levelId) const {
    const MetaGameLevelData* level = FindLevel(buildingId, levelId);
    if (!level) {
        throw std::out_of_range(fmt::format("Building {} has no level {}", buildingId, levelId));
    }
    return *level;
}

const MetaGameBuildingData* MetaGameData::FindBuilding(int buildingId) const {
    return FindBy(buildings, &MetaGameBuildingData::buildingId, buildingId);
}

const MetaGameLevelData* MetaGameData::FindLevel(int buildingId, int levelId) const {
    const MetaGameBuildingData* building = FindBuilding(buildingId);
    // A missing building gives null just as a missing level does, so a caller can't tell the two
    // apart from the result.
    return building ? FindBy(building->levels, &MetaGameLevelData::levelId, levelId) : nullptr;
}

void MetaGameData::Append(const MetaGameData& additions) {
    auto added = additions.buildings.begin();
    // The first added building extends the first one here, whatever their ids: only its levels and
    // languages are taken over. With two buildings here and three added, one is merged and two are
    // appended, which makes four. If there are none here yet, all three are copied whole.
    if (!buildings.empty() && added != additions.buildings.end()) {
        MetaGameBuildingData& first = buildings.front();
        first.levels.insert(first.levels.end(), added->levels.begin(), added->levels.end());
        first.metaLanguages.insert(first.metaLanguages.end(), added->metaLanguages.begin(), added->metaLanguages.end());
        // Skips the merged building, so that the insert below doesn't add it a second time.
        ++added;
    }
    buildings.insert(buildings.end(), added, additions.buildings.end());
}

void MetaGameData::Describe(Fields& fields) {
    fields.Required("buildings", buildings);
}

} // namespace Com::Pelvanto::Nyra::LevelSystem
