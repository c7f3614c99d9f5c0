#pragma once

#include "economy/loot/RandomSelection.h"

#include <span>

/// Weighted draws from the application's generator. A weight that is not above 0 is never drawn.
namespace Com::Pelvanto::Nyra::Economy::RandomUtility {

inline constexpr int NothingDrawn = -1;

/// The index of the drawn entry.
int GetRandomValue(std::span<const RandomSectionRange> selections);

/// The index of the drawn weight. An infinite weight wins outright.
int GetRandomWeightedIndex(std::span<const float> weights);

} // namespace Com::Pelvanto::Nyra::Economy::RandomUtility
