/*
 * Turns a pack's base amounts into what one day of the streak gives, by dropping random boosters
 * if none is unlocked and then scaling each remaining amount.
 */
#include "economy/daily/DailyRewardItems.h"

#include "economy/daily/DailyRewardData.h"

namespace Com::Pelvanto::Nyra::Economy::DailyRewardItems {

namespace {

float GrowthPerDay(CurrencyType currency) {
    switch (currency) {
    case CurrencyType::Gold:
    case CurrencyType::Energy:
        return 0.1F;
    case CurrencyType::Hint:
        return 0.05F;
    default:
        return 0;
    }
}

} // namespace

std::vector<RewardItem> GetItems(std::vector<RewardItem> dailyRewardItems, int currentDay, bool isAnyBoosterUnlocked) {
    if (!isAnyBoosterUnlocked) {
        std::erase_if(dailyRewardItems,
                      [](const RewardItem& item) { return item.currency == CurrencyType::BoosterRandom; });
    }
    // Day 6, the seventh, still gives the plain amounts; day 9 counts 3 later days, so 100 gold
    // becomes 130 and 10 hints become 11.5.
    const auto laterDays = static_cast<float>(std::max(currentDay - (DailyRewardData::DaysInWeek - 1), 0));
    for (RewardItem& item : dailyRewardItems) {
        item.amount *= laterDays * GrowthPerDay(item.currency) + 1;
    }
    return dailyRewardItems;
}

} // namespace Com::Pelvanto::Nyra::Economy::DailyRewardItems
