/*
 * Checks how the data of a giveReward push becomes amounts by currency, with entries split at
 * semicolons and entries that do not fit skipped one by one.
 */
#include "engagement/notifications/PushPayload.h"

#include <gmock/gmock.h>

using namespace Com::Pelvanto::Nyra;
using enum Economy::CurrencyType;

namespace {

TEST(PushPayloadTest, ReadsAGiftAndSkipsWhatIsNotOne) {
    using Gift = Util::OrderedMap<Economy::CurrencyType, int>;
    // Names must match in case, so "gold,2" is skipped, and the first valid entry for a currency
    // wins, so Gold stays 1 and not 7. A currency may also be given by its number, as 2 for Hint.
    const std::pair<Platform::Json, Gift> cases[] = {
        {"Gold,100;;Energy,20;", {{Gold, 100}, {Energy, 20}}},
        {"Diamonds,5;gold,2;Gold,1;Gold,7", {{Gold, 1}}},
        {"2,3;4,1", {{Hint, 3}}},
        {"Gold;Hint,x;Energy,-5;Star,99999999999", {}},
        {42, {}},
    };
    for (const auto& [data, gift] : cases) {
        EXPECT_EQ(PushPayload::Gift({.additionalData = {{"action", "giveReward"}, {"data", data}}}), gift) << data;
    }
    EXPECT_TRUE(PushPayload::Gift({.additionalData = {{"action", "rate"}, {"data", "Gold,1"}}}).empty());
}

} // namespace
