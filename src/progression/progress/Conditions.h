#pragma once

#include "progression/definitions/LevelData.h"
#include "progression/progress/AllProgress.h"

namespace Com::Pelvanto::Nyra::LevelSystem::Conditions {

/// Whether a level or mini-game with these conditions can be played. One on something without a record is not met.
bool AreMet(const AllProgress& progress, const std::vector<ConditionData>& conditions);

} // namespace Com::Pelvanto::Nyra::LevelSystem::Conditions
