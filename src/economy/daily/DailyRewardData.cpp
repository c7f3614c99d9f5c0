/*
 * Binds the weekly packs to their data keys: the asset holds dailyPacks, and each pack lists its
 * rewards under dailyRewardItems.
 */
#include "economy/daily/DailyRewardData.h"

#include "platform/assets/DataRegistry.h"

namespace Com::Pelvanto::Nyra::Economy {

NYRA_DATA(DailyRewardData)

void DailyRewardPack::Describe(Fields& fields) {
    fields.Required("dailyRewardItems", dailyRewardItems);
}

void DailyRewardData::Describe(Fields& fields) {
    fields.Required("dailyPacks", dailyPacks);
}

} // namespace Com::Pelvanto::Nyra::Economy
