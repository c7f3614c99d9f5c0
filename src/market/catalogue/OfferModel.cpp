#include "market/catalogue/OfferModel.h"

#include "core/util/JsonExtensions.h"

namespace Com::Pelvanto::Nyra::Market {

std::string OfferModel::ProcessedStoreId() const {
    return marketPackModels.empty() ? "" : marketPackModels.front().ProcessedStoreId();
}

void OfferModel::DescribeJson(Revizidur::JsonHelper::JsonMembers& members) {
    members("offerType", offerType);
    members("priority", priority);
    members("showOnMarket", showOnMarket);
    members("marketPackModels", marketPackModels);
    MarketEntry::DescribeJson(members);
}

} // namespace Com::Pelvanto::Nyra::Market
