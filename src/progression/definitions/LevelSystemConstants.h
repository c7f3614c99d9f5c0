#pragma once

#include "core/util/Prelude.h"

#include <limits>
#include <string_view>

namespace Com::Pelvanto::Nyra::LevelSystem::LevelSystemConstants {

inline constexpr std::string_view StoryCapital = "Story";
inline constexpr std::string_view EpisodeCapital = "Episode";
inline constexpr std::string_view LevelCapital = "Level";
inline constexpr std::string_view ClueLevelCapital = "ClueLevel";
inline constexpr std::string_view DialogCapital = "Dialog";
inline constexpr std::string_view MiniGameCapital = "MiniGame";
inline constexpr std::string_view ObjectCapital = "Object";

/// The current version of the progress file.
inline constexpr int PrefVersion = 4;
/// Stories from this id on are special events.
inline constexpr int AdditionalStoryIdStart = 1000;
/// The level id of a building with nothing left to repair.
inline constexpr int ComingSoonLevelId = std::numeric_limits<int>::max();

} // namespace Com::Pelvanto::Nyra::LevelSystem::LevelSystemConstants
