#pragma once

#include "market/catalogue/MarketPackModel.h"

namespace Com::Pelvanto::Nyra::Market {

enum class OfferType { StarterPack, RollingOffer, ChooseYourOffer, MultiOffer, OneTimeOffer, PiggyBank, SeasonPass };
NYRA_ENUM(OfferType, StarterPack, RollingOffer, ChooseYourOffer, MultiOffer, OneTimeOffer, PiggyBank, SeasonPass)

/// Packs that are on sale together for a while.
struct OfferModel : MarketEntry {
    OfferType offerType = OfferType::StarterPack;
    /// Offers take their turns in ascending order of this.
    int priority = 900;
    /// Whether the first pack is also listed in the market's special tab.
    bool showOnMarket = false;
    std::vector<MarketPackModel> marketPackModels;

    /// That of its first pack.
    std::string ProcessedStoreId() const;
    /// The popup that sells it; empty for an offer that none can show.
    std::string PopupKey() const;

    void DescribeJson(Revizidur::JsonHelper::JsonMembers& members);
};

/// Safe to keep. Also the type of the popup argument "offerModel".
using OfferPtr = std::shared_ptr<const OfferModel>;

} // namespace Com::Pelvanto::Nyra::Market
