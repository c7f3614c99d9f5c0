#pragma once

#include "market/catalogue/MarketPrefs.h"
#include "market/catalogue/PackCatalogue.h"
#include "market/checkout/PackOrder.h"
#include "market/offers/OfferRotation.h"

namespace Com::Pelvanto::Nyra::AnalyticsSystem {
class AnalyticsManager;
}
namespace Com::Pelvanto::Nyra::Economy {
class CurrencyHelper;
}
namespace Com::Pelvanto::Nyra::LiveSystem {
class RemoteConfigManager;
}

namespace Com::Pelvanto::Nyra::Market {

class LiveMarketManager;
class UserAttributesController;
struct MarketContainerData;
struct OfferContainerData;

/// What is on sale, and what the player has bought. It uses the live catalogue, or else the built-in one, and
/// processes neither until the live market is ready. Payment is PackCheckout's business.
class MarketManager final : public Owner {
public:
    MarketManager(LiveMarketManager& liveMarketManager, UserAttributesController& userAttributesController,
                  LiveSystem::RemoteConfigManager& remoteConfigManager, Economy::CurrencyHelper& currencyHelper,
                  AnalyticsSystem::AnalyticsManager& analyticsManager, const MarketContainerData& marketData,
                  const OfferContainerData& offerData);

    // Packs.

    /// From the catalogue, else from the running offer, else an inactive pack in state None. Never null.
    PackPtr GetMarketPack(std::string_view storeId) const;
    /// The packs of one tab in their order, whatever their state.
    std::vector<std::string> GetMarketPackIds(MarketPackCategory category) const;
    /// The packs that the home screen may promote.
    const std::vector<std::string>& PromotionIds() const { return promotionIds; }
    /// Whether a paid pack is on sale for a limited time, or a free one can be had.
    const Observable<bool>& HasLimitedPromotion() const { return catalogue.HasLimitedPromotion(); }
    const Subject<>& OnRefresh() const { return catalogue.OnRefresh(); }
    /// Puts a pack that is in state CanOffer on sale.
    void StartPack(const MarketPackModel& pack) { catalogue.StartPack(pack.ProcessedStoreId()); }
    const PackCatalogue& Catalogue() const { return catalogue; }

    // Offers.

    /// Null when none is running.
    OfferPtr CurrentOffer() const { return rotation.Current(); }
    /// Null when the running offer has no such pack.
    PackPtr GetOfferPack(std::string_view storeId) const;
    const Subject<>& OnRefreshOffer() const { return rotation.OnRefresh(); }
    const OfferRotation& Rotation() const { return rotation; }

    // Purchases.

    /// True until the player has paid real money.
    bool IsFirstPurchased() const { return prefs.realPurchases.empty(); }
    /// The pack of that id in the catalogue or the running offer, as it is now.
    std::optional<PackOrder> FindOrder(std::string_view storeId) const;
    /// Records the pack and grants its items, for a pack that the game gives away. An unknown id is logged.
    void OnPurchase(std::string_view storeId);
    /// Records the pack and grants its items.
    void OnPurchase(const PackOrder& order);
    /// Records a pack that the player owns from elsewhere, and grants nothing.
    void OnRestore(const PackOrder& order) { Record(order); }

private:
    void OnRemotePacks(const std::vector<MarketPackModel>& packs);
    void OnRemoteOffers(const std::vector<OfferModel>& offers);
    void ProcessMarketPacks();
    void ProcessOffers();
    void OnPackExpired();
    void OnOfferExpired();
    void Record(const PackOrder& order);

    LiveMarketManager& liveMarketManager;
    Economy::CurrencyHelper& currencyHelper;
    AnalyticsSystem::AnalyticsManager& analyticsManager;
    const MarketContainerData& marketData;
    const OfferContainerData& offerData;
    MarketPrefs prefs;
    PackCatalogue catalogue;
    OfferRotation rotation;
    std::vector<std::string> promotionIds;
};

} // namespace Com::Pelvanto::Nyra::Market
