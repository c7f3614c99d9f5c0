#pragma once

#include "progression/definitions/MetaGameData.h"
#include "progression/definitions/StoriesData.h"
#include "progression/models/DialogModel.h"
#include "progression/models/EpisodeModel.h"
#include "progression/models/LevelModel.h"
#include "progression/models/MetaGameModels.h"
#include "progression/models/MiniGameModel.h"
#include "progression/models/StoryModel.h"

/// Builds models from a definition and its saved record.
namespace Com::Pelvanto::Nyra::LevelSystem::Mapper {

StoryModel MapStory(const StoryData& data, const StoryProgress& record);
EpisodeModel MapEpisode(int storyId, const EpisodeData& data, const EpisodeProgress& record);
LevelModel MapLevel(int storyId, int episodeId, LevelType levelType, const LevelData& data);
/// Throws when a property's text is not of its type.
MiniGameModel MapMiniGame(int storyId, int episodeId, const MiniGameData& data, const MiniGameProgress& record);
MetaGameBuildingModel MapBuilding(const MetaGameBuildingData& data, const MetaGameBuildingProgress& record);
MetaGameLevelModel MapMetaLevel(int buildingId, const MetaGameLevelData& data, const MetaGameLevelProgress& record);

std::optional<DialogModel> MapDialog(const std::optional<DialogInfo>& info, DialogType dialogType);
/// The first of that type.
std::optional<DialogModel> MapDialog(const std::vector<DialogPair>& dialogs, DialogType dialogType);

} // namespace Com::Pelvanto::Nyra::LevelSystem::Mapper
