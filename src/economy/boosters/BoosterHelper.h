#pragma once

#include "economy/currency/RewardItem.h"

#include <vector>

namespace Com::Pelvanto::Nyra::Economy::BoosterHelper {

BoosterType GetRandomBooster();

/// The rewards with every BoosterRandom line turned into real ones. A count of n gives n lines of one size, from 1
/// to 3; a time gives one line of that time.
std::vector<RewardItem> ResolveRandomBoosters(const std::vector<RewardItem>& rewards);

} // namespace Com::Pelvanto::Nyra::Economy::BoosterHelper
