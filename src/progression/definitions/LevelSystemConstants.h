#pragma once

#include "core/util/Prelude.h"

#include <limits>
#include <string_view>

namespace Com::Pelvanto::Nyra::LevelSystem::LevelSystemConstants {

/// The current version of the progress file.
inline constexpr int PrefVersion = 4;
/// Stories from this id on are special events.
inline constexpr int AdditionalStoryIdStart = 1000;
/// The level id of a building with nothing left to repair.
inline constexpr int ComingSoonLevelId = std::numeric_limits<int>::max();

} // namespace Com::Pelvanto::Nyra::LevelSystem::LevelSystemConstants
