/*
 * Collects payment for a pack in gold or by a rewarded video, and turns it into a debt that grants
 * the pack when settled. Both ways end in Give, which is also the whole purchase of a free pack.
 * An empty Payment means that nothing was paid and nothing will be granted.
 */
#include "market/checkout/PackCheckout.h"

#include "core/analytics/AnalyticEvents.h"
#include "core/analytics/AnalyticsConstants.h"
#include "core/analytics/AnalyticsManager.h"
#include "economy/balances/GoldSystem.h"
#include "economy/debts/DebtLedger.h"
#include "market/MarketManager.h"
#include "market/ads/IAdController.h"
#include "ui/popups/warning/WarningProperties.h"

namespace Com::Pelvanto::Nyra::Market {

using namespace AnalyticsSystem;
using namespace Revizidur::AdSystem;
using AnalyticsConstants::AnalyticsMarketPack;
using PopupSystem::OpenWarning;
using PopupSystem::WarningProperties;

namespace {

EventFields FailureFields(const MarketPackModel& pack) {
    return {{AnalyticEvents::Reason, AnalyticsMarketPack},
            {AnalyticEvents::Popup, PopupSystem::PopupConstants::MarketPopup},
            {AnalyticEvents::StoreId, pack.ProcessedStoreId()}};
}

} // namespace

PackCheckout::PackCheckout(MarketManager& marketManager, StorePayments& storePayments, Economy::GoldSystem& goldSystem,
                           Economy::DebtLedger& debts, IAdController& adController, AnalyticsManager& analyticsManager,
                           Revizidur::PopupSystem::IPopupController& popupController)
    : marketManager(marketManager), storePayments(storePayments), goldSystem(goldSystem), debts(debts),
      adController(adController), analyticsManager(analyticsManager), popupController(popupController) {}

Payment PackCheckout::BuyWithGold(const PackOrder& order) {
    const MarketPackModel& pack = order.pack;
    // Spend both tests and takes the price, so Give is reached only once the gold is gone from the
    // balance.
    if (goldSystem.Spend(pack.price, AnalyticsMarketPack, FailureFields(pack), pack.ProcessedStoreId())) {
        return Give(order);
    }
    const auto warning = WarningProperties::Information("noGoldTitle", "noGoldDescription", "Market Pack. No Gold.");
    OpenWarning(popupController, warning).Forget();
    return std::nullopt;
}

// The order is taken by value because the coroutine is suspended while the video plays, and the
// caller's own may be gone by then.
Task<Payment> PackCheckout::BuyWithVideo(PackOrder order) {
    if (!adController.ShowRewardBasedVideo(order.pack.placement)) {
        EventFields fields = FailureFields(order.pack);
        fields.Set(AnalyticEvents::Message, adController.RewardedLoadFailReason());
        analyticsManager.LogEvent(AnalyticEvents::NoRewardedVideo, fields);
        OpenWarning(popupController, WarningProperties::Information("noAdTitle", "noAdDescription")).Forget();
        co_return std::nullopt;
    }

    Payment payment;
    const CompletionSource<> closed;
    // The reward handler writes to `payment` by reference. Being declared after it, this lifetime
    // is destroyed before it.
    Lifetime watching;
    adController.OnRewarded().Subscribe(watching, [&](const RewardedPlacement& reward) {
        // Only the first reward for this pack's placement counts, so a repeated event cannot grant
        // the pack twice.
        if (!payment && reward.placementName == order.pack.placement) {
            payment = Give(order);
        }
    });
    adController.OnRewardedCompleted().Subscribe(watching, [closed] { closed.SetResult(); });
    co_await closed.GetTask();
    // Still empty when the video was closed without a reward.
    co_return payment;
}

Economy::Debt PackCheckout::Give(PackOrder order) {
    // The closure owns its order, since the debt may be settled long after this call has returned.
    return debts.Owe([this, order = std::move(order)] { marketManager.OnPurchase(order); });
}

} // namespace Com::Pelvanto::Nyra::Market
