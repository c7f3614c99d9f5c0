/*
 * Names the string keys under which the settings and saved values of a mini-game are looked up, so
 * that reader and writer share one spelling. Each is a compile-time view of a literal, so
 * including the header needs no allocation or start-up work. A constant can be renamed together
 * with its uses, but its text has to match the data: a value stored under the old text is not
 * found under a new one.
 */
#pragma once

#include "core/util/Prelude.h"

#include <string_view>

/// The keys of a mini-game's properties and of its saved values.
namespace Com::Pelvanto::Nyra::LevelSystem::MiniGameProps {

// Saved values.
inline constexpr std::string_view EndDate = "endDate";
inline constexpr std::string_view SpeedUpCount = "speedUpCount";
inline constexpr std::string_view SpeedUpCost = "speedUpCost";
inline constexpr std::string_view JustUnlocked = "justUnlocked";
inline constexpr std::string_view TutorialCompleted = "tutorialCompleted";

// Properties of the definition.
inline constexpr std::string_view Duration = "duration";
inline constexpr std::string_view AtlasName = "atlasName";
inline constexpr std::string_view PrefabName = "prefabName";
inline constexpr std::string_view ImageName = "imageName";
inline constexpr std::string_view SoundName = "soundName";
inline constexpr std::string_view CustomTitle = "customTitle";
inline constexpr std::string_view Background = "background";
inline constexpr std::string_view BackgroundAtlas = "backgroundAtlas";
inline constexpr std::string_view PanelAtlas = "panelAtlas";
inline constexpr std::string_view NumberOfCards = "numberOfCards";
inline constexpr std::string_view TargetPage = "tagetPage";
inline constexpr std::string_view PageAtlas = "pageAtlas";
inline constexpr std::string_view Pages = "pages";
inline constexpr std::string_view HasSecret = "hasSecret";
inline constexpr std::string_view Panel = "panel";
inline constexpr std::string_view Rows = "rows";

} // namespace Com::Pelvanto::Nyra::LevelSystem::MiniGameProps
