/*
 * Names the JSON members of packs and their items, and derives the store id under which a pack is
 * known elsewhere.
 */
#include "market/catalogue/MarketPackModel.h"

#include "core/util/JsonExtensions.h"
#include "core/util/ProjectConstants.h"

namespace Com::Pelvanto::Nyra::Market {

using Revizidur::JsonHelper::JsonMembers;

void MarketItemModel::DescribeJson(JsonMembers& members) {
    members("currency", currency);
    members("amount", amount);
}

// Worked out at each call, while `storeId` stays as it came from the catalogue. Compare ids only
// in this processed form.
std::string MarketPackModel::ProcessedStoreId() const {
    return Util::Constants::ProjectConstants::GetStoreId(storeId);
}

// `packState`, `updatedTimeLeft` and the countdown are left out, since processing works them out
// on the device. The title and sale time are added by the base's call at the end.
void MarketPackModel::DescribeJson(JsonMembers& members) {
    members("storeId", storeId);
    members("marketPackType", marketPackType);
    members("category", category);
    members("price", price);
    members("placement", placement);
    members("discount", discount);
    members("order", order);
    members("icon", icon);
    members("marketItems", marketItems);
    members("isActive", isActive);
    members("isAvailable", isAvailable);
    members("canBuyMoreThanOnce", canBuyMoreThanOnce);
    members("waitForOffer", waitForOffer);
    members("useServerTime", useServerTime);
    members("resetTime", resetTime);
    members("conditionStr", conditionStr);
    MarketEntry::DescribeJson(members);
}

} // namespace Com::Pelvanto::Nyra::Market
