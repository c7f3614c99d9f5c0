/*
 * Replaces random booster rewards with concrete ones drawn at the time of the call, and copies
 * other rewards unchanged and in order.
 */
#include "economy/boosters/BoosterHelper.h"

#include "economy/currency/CurrencyConstants.h"
#include "economy/currency/CurrencyExtensions.h"
#include "platform/math/Random.h"

namespace Com::Pelvanto::Nyra::Economy::BoosterHelper {

namespace {

constexpr int LargestRandomLine = 3;

void AppendRandomBoosters(std::vector<RewardItem>& lines, float amount) {
    // One amount field serves for both meanings: above this limit it is a time, up to and
    // including it a count.
    if (amount > CurrencyConstants::MaxBoosterCount) {
        lines.push_back({ToCurrency(GetRandomBooster()), amount});
        return;
    }
    // Drawn once, outside the loop: a count of 2 with a size of 3 gives two lines of 3, whose
    // boosters are drawn separately and may be the same.
    const auto size = static_cast<float>(Random::Get().Range(1, LargestRandomLine + 1));
    for (int count = ToInt(amount); count > 0; --count) {
        lines.push_back({ToCurrency(GetRandomBooster()), size});
    }
}

} // namespace

BoosterType GetRandomBooster() {
    return Random::Get().Pick(CurrencyConstants::AllBoosters());
}

std::vector<RewardItem> ResolveRandomBoosters(const std::vector<RewardItem>& rewards) {
    std::vector<RewardItem> lines;
    for (const RewardItem& reward : rewards) {
        if (reward.currency == CurrencyType::BoosterRandom) {
            // Rounded before the limit is tested; an amount that rounds to 0 or less adds no line.
            AppendRandomBoosters(lines, std::nearbyint(reward.amount));
        } else {
            lines.push_back(reward);
        }
    }
    return lines;
}

} // namespace Com::Pelvanto::Nyra::Economy::BoosterHelper
