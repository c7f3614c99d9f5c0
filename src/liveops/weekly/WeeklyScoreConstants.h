#pragma once

#include "core/util/Prelude.h"

/// The weekly points that each deed earns. The daily reward announces its own.
namespace Com::Pelvanto::Nyra::LiveSystem::WeeklyScoreConstants {

inline constexpr float OpenGameScore = 50;
inline constexpr float CompleteLevelScore = 100;
inline constexpr float CompleteDailyChallengeScore = 200;
inline constexpr float FixObjectScore = 100;

} // namespace Com::Pelvanto::Nyra::LiveSystem::WeeklyScoreConstants
