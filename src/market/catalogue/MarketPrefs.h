#pragma once

#include "core/util/JsonExtensions.h"
#include "core/util/OrderedMap.h"
#include "core/util/OrderedSet.h"

namespace Com::Pelvanto::Nyra::Market {

/// The market's record in the save store. Packs go by their store id, and dates are local.
struct MarketPrefs {
    Util::OrderedSet<std::string> nonConsumableItems;
    /// An entry for every purchase of any kind.
    std::vector<std::string> purchases;
    /// An entry for every purchase with real money.
    std::vector<std::string> realPurchases;
    Util::OrderedMap<std::string, std::string> purchaseDates;
    /// The end of each pack's sale window.
    Util::OrderedMap<std::string, std::string> offerDueDates;
    /// The packs whose condition held when it was last evaluated.
    Util::OrderedSet<std::string> satisfiedPacks;
    /// How many offers have had their turn.
    int offerIndex = 0;
    /// The end of the running offer.
    std::optional<std::string> offerDate;
    /// The earliest start of the next.
    std::optional<std::string> offerResetDate;
    /// How far the player has come in the running offer.
    Util::OrderedMap<std::string, Json> currentOfferData;

    /// The stored record; or, when none can be read, a new one that takes over the two older keys.
    static MarketPrefs Load();
    void Save() const;

    void DescribeJson(Revizidur::JsonHelper::JsonMembers& members);
};

} // namespace Com::Pelvanto::Nyra::Market
