#pragma once

#include "core/util/Prelude.h"

#include <array>

/// The scoring formulas: a level's bonuses, its score as candy, and an episode's candy as stars.
namespace Com::Pelvanto::Nyra::CandyStarUtility {

/// The most candy that one play earns.
inline constexpr int MaxCandy = 10;
inline constexpr int EpisodeStars = 5;
/// The share of an episode's target candy at which each star is reached.
inline constexpr std::array<float, EpisodeStars> EpisodeStarMultipliers = {0.2F, 0.4F, 0.6F, 0.8F, 1.0F};

/// Needs at least one tap.
float GetAccuracyBonus(float maxScore, int correctClick, int wrongClick);

/// The first hint is free.
float GetHintBonus(float maxScore, int hintsUsed);

/// `levelTime` is the time allotted and `playTime` the time taken, which may be 0.
float GetTimeBonus(float maxScore, float levelTime, float playTime);

/// Never less than `minCandy`, and otherwise never more than MaxCandy.
int ScoreToCandy(float maxScore, float totalScore, int numberOfObjects, int minCandy);

/// The candy at which each star is reached.
std::array<float, EpisodeStars> GetEpisodeStarScores(int targetCandy);

int CandyToStar(int candy, int targetCandy);

} // namespace Com::Pelvanto::Nyra::CandyStarUtility
