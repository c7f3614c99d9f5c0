#pragma once

#include "economy/currency/RewardItem.h"

#include <vector>

namespace Com::Pelvanto::Nyra::Economy {

/// The reward of one day of the streak.
struct DailyRewardPack {
    std::vector<RewardItem> dailyRewardItems;

    void Describe(Fields& fields);
};

/// The data asset that defines the week of daily rewards.
struct DailyRewardData {
    static constexpr std::string_view ResourceName = "DailyRewardData";
    static constexpr int DaysInWeek = 7;

    std::vector<DailyRewardPack> dailyPacks;

    void Describe(Fields& fields);
};

} // namespace Com::Pelvanto::Nyra::Economy
