#pragma once

#include "economy/currency/RewardItem.h"

#include <vector>

namespace Com::Pelvanto::Nyra::Economy::DailyRewardItems {

/// What a day's pack gives on that day of a streak, counted from 0: after the first week, gold, energy and hints grow
/// with every day. A random booster is left out until the player knows any.
std::vector<RewardItem> GetItems(std::vector<RewardItem> dailyRewardItems, int currentDay, bool isAnyBoosterUnlocked);

} // namespace Com::Pelvanto::Nyra::Economy::DailyRewardItems
