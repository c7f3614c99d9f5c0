/*
 * Joins definitions with saved records into models: fixed figures come from the definition,
 * progress from the record, and ids that neither is asked for from the caller. The functions keep
 * no state and change neither input. A model is a snapshot, so counters and flags that change in
 * the record later do not show in it until it is mapped again.
 */
#include "progression/models/Mapper.h"

#include "core/util/FindBy.h"
#include "core/util/JsonExtensions.h"
#include "progression/progress/StoryProgressController.h"

namespace Com::Pelvanto::Nyra::LevelSystem::Mapper {

namespace {

// The value is stored as text, and its declared type decides what the model holds: "5" becomes the
// number 5 for Int, but stays the text "5" for a type other than Int and Float.
MiniGamePropertyModel MapProperty(const MiniGamePropertyData& data) {
    using Revizidur::JsonHelper::JsonExtensions::ParseJson;
    switch (data.valueType) {
    case ValueType::Int:
        return {data.key, ParseJson<int>(data.value)};
    case ValueType::Float:
        return {data.key, ParseJson<float>(data.value)};
    default:
        return {data.key, data.value};
    }
}

} // namespace

StoryModel MapStory(const StoryData& data, const StoryProgress& record) {
    // The episode count comes from the definition and `episodes` from the record, so the two can
    // differ in size. The named fields must follow the order of their declaration in StoryModel,
    // or this does not compile.
    return {.storyId = data.storyId,
            .conditionStoryId = data.conditionStoryId,
            .isCompleted = record.isCompleted,
            .isLocked = record.isLocked,
            .numberOfEpisodes = data.NumberOfEpisodes(),
            .candy = StoryProgressController::GetStoryCandy(record),
            .targetCandy = data.TargetCandy(),
            .episodes = record.episodes};
}

EpisodeModel MapEpisode(int storyId, const EpisodeData& data, const EpisodeProgress& record) {
    // The braces copy the record into the base and leave the model's own fields at their defaults,
    // such as -1 for `targetLevel`. A field added to EpisodeModel keeps its default until it is
    // assigned below.
    EpisodeModel model{record};
    model.storyId = storyId;
    model.secretObjects = data.SecretObjects();
    model.ambientSounds = data.ambientSounds;
    model.episodeMusics = data.episodeMusics;
    model.numberOfLevels = data.NumberOfLevels();
    model.numberOfClueLevels = data.NumberOfClueLevels();
    model.targetLevel = data.TargetLevel();
    model.numberOfMiniGames = data.NumberOfMiniGames();
    model.minCandy = data.minCandy;
    model.targetCandy = data.targetCandy;
    model.minGold = data.minGold;
    model.goldLevelMultiplier = data.goldLevelMultiplier;
    model.minCandyGoldMultiplier = data.minCandyGoldMultiplier;
    model.goldLevelCandyMultiplier = data.goldLevelCandyMultiplier;
    return model;
}

LevelModel MapLevel(int storyId, int episodeId, LevelType levelType, const LevelData& data) {
    // Filled by position: the base first, then the fields in declared order. The three ids are all
    // ints, so swapping two of them would still compile.
    return {data.levelInfo, storyId, episodeId, data.levelId, data.showTutorial, levelType};
}

MiniGameModel MapMiniGame(int storyId, int episodeId, const MiniGameData& data, const MiniGameProgress& record) {
    MiniGameModel model{record, storyId, episodeId, data.miniGameType, data.secretObject};
    model.miniGameId = data.miniGameId;
    // Properties keep the order of the definition. One that fails to parse ends the whole mapping,
    // and no partial model is returned.
    std::ranges::transform(data.properties, std::back_inserter(model.properties), MapProperty);
    return model;
}

MetaGameBuildingModel MapBuilding(const MetaGameBuildingData& data, const MetaGameBuildingProgress& record) {
    MetaGameBuildingModel model{.buildingId = data.buildingId,
                                .isCompleted = record.isCompleted,
                                .isLocked = record.isLocked,
                                .numberOfFloors = data.numberOfFloors,
                                .floorTags = data.FloorTags(),
                                .showComingSoon = data.showComingSoon,
                                .conditionBuilding = data.conditionBuilding,
                                .isIntroDialogRead = record.isIntroDialogRead};
    // Levels come from the record alone, so a floor without a record has no entry here, although
    // `numberOfFloors` may count it.
    for (const auto& [levelId, level] : record.levels) {
        model.levels[levelId] = {level};
    }
    return model;
}

MetaGameLevelModel MapMetaLevel(int buildingId, const MetaGameLevelData& data, const MetaGameLevelProgress& record) {
    MetaGameLevelModel model{record, buildingId, data.levelId, {}, data.floorNumber, data.conditionLevel};
    // Objects come from the definition, repaired or not; what has been completed is in the copied
    // record.
    for (const MetaGameObjectData& object : data.metaGameObjects) {
        // This reference is good only until the next object is added, which may move the earlier
        // ones, so the costs are filled in at once.
        MetaGameObjectModel& mapped = model.metaGameObjects.emplace_back(buildingId, data.levelId, object.id);
        for (const MetaGameFixItemData& cost : object.fixItems) {
            mapped.fixItems.push_back({cost.currency, cost.amount});
        }
    }
    return model;
}

std::optional<DialogModel> MapDialog(const std::optional<DialogInfo>& info, DialogType dialogType) {
    // A missing dialog passes through as an empty result, so callers need not check before
    // mapping.
    return info ? std::optional(DialogModel{*info, dialogType}) : std::nullopt;
}

std::optional<DialogModel> MapDialog(const std::vector<DialogPair>& dialogs, DialogType dialogType) {
    // Only the first pair of the type counts: if its info is empty, so is the result, even when a
    // later pair of that type has one.
    const DialogPair* pair = Util::FindBy(dialogs, &DialogPair::dialogType, dialogType);
    return pair ? MapDialog(pair->dailogInfo, dialogType) : std::nullopt;
}

} // namespace Com::Pelvanto::Nyra::LevelSystem::Mapper
