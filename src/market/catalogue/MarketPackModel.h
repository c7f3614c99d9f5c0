#pragma once

#include "economy/currency/CurrencyType.h"
#include "market/catalogue/MarketEntry.h"

namespace Com::Pelvanto::Nyra::Market {

/// How a pack is paid for: in the store (the first two), by a rewarded video, or with gold.
enum class MarketPackType { Consumable, NonConsumable, Free, Gold };
NYRA_ENUM(MarketPackType, Consumable, NonConsumable, Free, Gold)

enum class MarketPackCategory { Gold, Energy, Hint, Special, Box, Booster, Offer };
NYRA_ENUM(MarketPackCategory, Gold, Energy, Hint, Special, Box, Booster, Offer)

enum class PackState {
    None, ///< Hidden.
    CanBuy,
    CanOffer, ///< Waits for MarketManager::StartPack.
    Waiting,  ///< Cooling down after a purchase.
};
NYRA_ENUM(PackState, None, CanBuy, CanOffer, Waiting)

struct MarketItemModel {
    Economy::CurrencyType currency = Economy::CurrencyType::Gold;
    int amount = 0;

    void DescribeJson(Revizidur::JsonHelper::JsonMembers& members);
};

/// One thing for sale.
struct MarketPackModel : MarketEntry {
    std::string storeId;
    MarketPackType marketPackType = MarketPackType::Consumable;
    MarketPackCategory category = MarketPackCategory::Gold;
    /// In gold, for a Gold pack.
    float price = -1;
    /// Of the video, for a Free pack.
    std::string placement;
    /// A fraction, shown when above 0.
    float discount = -1;
    int order = 1000;
    std::string icon;
    std::vector<MarketItemModel> marketItems;
    bool isActive = true;
    bool isAvailable = true;
    bool canBuyMoreThanOnce = true;
    bool waitForOffer = false;
    /// `timeLeft` is what remains at each fetch, not the length of a sale that starts on this device.
    bool useServerTime = false;
    /// The milliseconds after which a pack that was bought or has expired comes back; 0 or less for never.
    std::int64_t resetTime = -1;
    /// Who is shown the pack; empty for everyone.
    std::string conditionStr;

    // The outcome of the last processing.
    PackState packState = PackState::CanBuy;
    std::int64_t updatedTimeLeft = 0;

    /// The id in every look-up, record and call to the store.
    std::string ProcessedStoreId() const;

    /// Whether it costs real money.
    bool IsStorePack() const {
        return marketPackType != MarketPackType::Free && marketPackType != MarketPackType::Gold;
    }

    void DescribeJson(Revizidur::JsonHelper::JsonMembers& members);
};

/// Safe to keep. It stops following the market when a new catalogue arrives.
using PackPtr = std::shared_ptr<const MarketPackModel>;

} // namespace Com::Pelvanto::Nyra::Market
