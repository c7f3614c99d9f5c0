/*
 * Derives an offer's store id from its first pack and chooses the popup that can sell it, and
 * names its JSON members.
 */
#include "market/catalogue/OfferModel.h"

#include "core/util/JsonExtensions.h"
#include "ui/popups/PopupConstants.h"

namespace Com::Pelvanto::Nyra::Market {

// Gives an empty id for an offer without packs, since front() must not be called on an empty list.
std::string OfferModel::ProcessedStoreId() const {
    return marketPackModels.empty() ? "" : marketPackModels.front().ProcessedStoreId();
}

std::string OfferModel::PopupKey() const {
    using namespace PopupSystem::PopupConstants;
    const size_t packs = marketPackModels.size();
    switch (offerType) {
    case OfferType::StarterPack:
    case OfferType::OneTimeOffer:
        return PromotionPopup;
    case OfferType::RollingOffer:
        return RollingOfferPopup;
    case OfferType::ChooseYourOffer:
        return ChooseYourOfferPopup;
    case OfferType::MultiOffer:
        // Only this type depends on the number of packs: 2 give the double popup, 3 the triple
        // one, and 1 or 4 none.
        if (packs == 2) {
            return DoubleOfferPopup;
        }
        return packs == 3 ? TripleOfferPopup : "";
    default:
        return "";
    }
}

void OfferModel::DescribeJson(Revizidur::JsonHelper::JsonMembers& members) {
    members("offerType", offerType);
    members("priority", priority);
    members("showOnMarket", showOnMarket);
    members("marketPackModels", marketPackModels);
    MarketEntry::DescribeJson(members);
}

} // namespace Com::Pelvanto::Nyra::Market
