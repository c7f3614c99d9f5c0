/*
 * Joins the pack catalogue and the offer rotation into one market, and records what is bought.
 * Packs and offers arrive from the live market, replace the current ones, and are processed once
 * it is ready. A purchase goes through FindOrder, Record and then the granting of its items. The
 * catalogue and the rotation share the one prefs object with this class, so Record can save all of
 * their changes together.
 */
#include "market/MarketManager.h"

#include "core/analytics/AnalyticEvents.h"
#include "core/analytics/AnalyticsConstants.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/config/AdsUtility.h"
#include "core/remote/RemoteConfigManager.h"
#include "core/util/FindBy.h"
#include "core/util/PelvantoLogger.h"
#include "core/util/ProjectConstants.h"
#include "core/util/TimeUtility.h"
#include "economy/currency/CurrencyHelper.h"
#include "market/catalogue/ContainerData.h"
#include "market/catalogue/LiveMarketManager.h"
#include "market/targeting/UserAttributesController.h"

namespace Com::Pelvanto::Nyra::Market {

using namespace AnalyticsSystem;

MarketManager::MarketManager(LiveMarketManager& liveMarketManager, UserAttributesController& userAttributesController,
                             LiveSystem::RemoteConfigManager& remoteConfigManager,
                             Economy::CurrencyHelper& currencyHelper, AnalyticsManager& analyticsManager,
                             const MarketContainerData& marketData, const OfferContainerData& offerData)
    : liveMarketManager(liveMarketManager), currencyHelper(currencyHelper), analyticsManager(analyticsManager),
      marketData(marketData), offerData(offerData), prefs(MarketPrefs::Load()),
      catalogue(prefs, Guard([this] { OnPackExpired(); })),
      rotation(prefs, remoteConfigManager.RemoteConfig(), Guard([this] { OnOfferExpired(); })) {
    liveMarketManager.Packs().Subscribe(*this, [this](const auto& packs) { OnRemotePacks(packs); });
    liveMarketManager.Offers().Subscribe(*this, [this](const auto& offers) { OnRemoteOffers(offers); });
    // Lists that came before the market was ready were only put in place, so they are processed
    // when readiness changes.
    liveMarketManager.IsReady().Changed().Subscribe(*this, [this] {
        ProcessMarketPacks();
        ProcessOffers();
    });
    userAttributesController.OnUserAttributes().Subscribe(*this, [this](const UserAttributesData& profile) {
        if (catalogue.Target(profile)) {
            ProcessMarketPacks();
        }
    });
}

// The catalogue wins if an id is also in the running offer. An unknown id gets a fresh inactive
// model, so callers need no null check.
PackPtr MarketManager::GetMarketPack(std::string_view storeId) const {
    if (PackPtr pack = catalogue.Find(storeId)) {
        return pack;
    }
    if (PackPtr pack = GetOfferPack(storeId)) {
        return pack;
    }
    const auto unknown = std::make_shared<MarketPackModel>();
    unknown->packState = PackState::None;
    unknown->isActive = false;
    return unknown;
}

std::vector<std::string> MarketManager::GetMarketPackIds(MarketPackCategory category) const {
    std::vector<std::string> ids;
    // The running offer leads the Special tab, and only if it is marked to show there.
    if (const OfferPtr offer = CurrentOffer();
        offer && offer->showOnMarket && category == MarketPackCategory::Special) {
        ids.push_back(offer->ProcessedStoreId());
    }
    auto packs = catalogue.Packs();
    // Packs with equal order keep their catalogue sequence: A, B and C with orders 2, 1 and 1 come
    // out as B, C, A.
    std::ranges::stable_sort(packs, {}, &MarketPackModel::order);
    for (const auto& pack : packs) {
        if (pack->category == category) {
            ids.push_back(pack->ProcessedStoreId());
        }
    }
    return ids;
}

PackPtr MarketManager::GetOfferPack(std::string_view storeId) const {
    const OfferPtr offer = CurrentOffer();
    const auto* pack =
        offer ? Util::FindBy(offer->marketPackModels, &MarketPackModel::ProcessedStoreId, storeId) : nullptr;
    // The pointer shares ownership of the whole offer, so the pack stays valid for its holder even
    // after the rotation moves on.
    return pack ? PackPtr(offer, pack) : nullptr;
}

std::optional<PackOrder> MarketManager::FindOrder(std::string_view storeId) const {
    if (const PackPtr pack = catalogue.Find(storeId)) {
        return PackOrder(*pack);
    }
    if (const PackPtr pack = GetOfferPack(storeId)) {
        // The pack lies inside the offer's own vector, so the pointer difference is its index: the
        // third pack gives 2. The turn is taken now and travels with the order to RecordPurchase.
        const auto position = static_cast<int>(pack.get() - CurrentOffer()->marketPackModels.data());
        return PackOrder(*pack, OfferStep{rotation.Turn().value(), position});
    }
    return std::nullopt;
}

void MarketManager::OnPurchase(std::string_view storeId) {
    if (const auto order = FindOrder(storeId)) {
        OnPurchase(*order);
    } else {
        PelvantoLogger::LogError(fmt::format("The market has no pack {}", storeId));
    }
}

void MarketManager::OnPurchase(const PackOrder& order) {
    Record(order);
    for (const MarketItemModel& item : order.pack.marketItems) {
        currencyHelper.AddCurrency(item.currency, static_cast<float>(item.amount),
                                   AnalyticsConstants::AnalyticsMarketPack, order.pack.ProcessedStoreId());
    }
}

void MarketManager::OnRemotePacks(const std::vector<MarketPackModel>& packs) {
    using Util::Constants::ProjectConstants::PromotionItems;
    // An empty list means the built-in packs. The promoted ids switch with them, so that both come
    // from the same source.
    if (packs.empty()) {
        promotionIds.assign(PromotionItems.begin(), PromotionItems.end());
        catalogue.Replace(marketData.marketPacks);
    } else {
        promotionIds = liveMarketManager.PromotionIds();
        catalogue.Replace(packs);
    }
    ProcessMarketPacks();
}

void MarketManager::OnRemoteOffers(const std::vector<OfferModel>& offers) {
    rotation.Replace(offers.empty() ? offerData.offers : offers);
    ProcessOffers();
}

void MarketManager::ProcessMarketPacks() {
    if (liveMarketManager.IsReady().Value()) {
        catalogue.Process();
    }
}

void MarketManager::ProcessOffers() {
    if (liveMarketManager.IsReady().Value()) {
        rotation.Process();
    }
}

void MarketManager::OnPackExpired() {
    // Brings the local state up to date first, and then asks the live market for news.
    ProcessMarketPacks();
    liveMarketManager.Refresh();
}

void MarketManager::OnOfferExpired() {
    ProcessOffers();
    liveMarketManager.Refresh();
}

void MarketManager::Record(const PackOrder& order) {
    const std::string id = order.pack.ProcessedStoreId();
    if (order.pack.marketPackType == MarketPackType::NonConsumable) {
        prefs.nonConsumableItems.Add(id);
    }
    if (order.pack.IsStorePack()) {
        // IsFirstPurchased reads this list, so packs that are not store packs leave it unchanged.
        prefs.realPurchases.push_back(id);
        // Whoever has paid for anything sees no more ads.
        Util::AdsUtility::SetHasNoAds(true);
        analyticsManager.LogEvent(AnalyticEvents::PurchaseSuccess, {{AnalyticEvents::StoreId, id}});
    }
    prefs.purchases.push_back(id);
    // Holds one date for each id, while purchases gains an entry every time: a pack bought twice
    // has two entries and the later date.
    prefs.purchaseDates[id] = Util::TimeUtility::GetDefaultDateTime();
    if (order.step) {
        rotation.RecordPurchase(order.pack, *order.step);
    }
    // Follows RecordPurchase, so that one save covers the offer step too. Processing comes last,
    // to work from the finished record.
    prefs.Save();
    ProcessMarketPacks();
    ProcessOffers();
}

} // namespace Com::Pelvanto::Nyra::Market
