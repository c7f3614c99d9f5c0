#pragma once

/// The game's local notifications. Scheduling one replaces the last with its id.
namespace Com::Pelvanto::Nyra::NotificationIds {

inline constexpr int EnergyFull = 100;
inline constexpr int AnalysisComplete = 200;
inline constexpr int ChallengeToClaim = 300;
inline constexpr int ChallengeToPlay = 400;

} // namespace Com::Pelvanto::Nyra::NotificationIds
