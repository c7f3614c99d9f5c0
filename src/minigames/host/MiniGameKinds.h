#pragma once

#include "minigames/MiniGameConfigs.h"
#include "platform/async/Task.h"
#include "progression/models/MiniGameModel.h"
#include "ui/popups/TutorialType.h"

namespace Revizidur::AssetSystem {
class IAssetLoader;
}

/// What sets the kinds of mini-game apart, as far as the host is concerned.
namespace Com::Pelvanto::Nyra::MiniGame::MiniGameKinds {

/// Throws for a kind that has no scene.
std::string SceneOf(LevelSystem::MiniGameType type);

/// The tag on the title card.
std::string TitleOf(const LevelSystem::MiniGameModel& model);

/// The tutorial that opens whenever this mini-game starts, if any.
std::optional<PopupSystem::TutorialType> TutorialOf(const LevelSystem::MiniGameModel& model);

/// Reads the properties and loads what they name. Fails when one that is needed is missing or of another kind.
Task<MiniGameConfig> LoadConfig(LevelSystem::MiniGameModel model, Revizidur::AssetSystem::IAssetLoader* loader);

/// Throws when the mini-game has no such property.
const LevelSystem::MiniGamePropertyModel& Required(const LevelSystem::MiniGameModel& model, std::string_view key);

} // namespace Com::Pelvanto::Nyra::MiniGame::MiniGameKinds
