#pragma once

#include "market/checkout/StorePayments.h"

namespace Revizidur::AdSystem {
class IAdController;
}
namespace Com::Pelvanto::Nyra::Economy {
class GoldSystem;
}

namespace Com::Pelvanto::Nyra::Market {

/// Takes the price of a pack. From the moment it is paid the pack is owed, so a screen may show it arriving before it
/// settles the debt. When there is no gold or no video, or the store refuses, the player is told.
class PackCheckout final : public Owner {
public:
    PackCheckout(MarketManager& marketManager, StorePayments& storePayments, Economy::GoldSystem& goldSystem,
                 Economy::DebtLedger& debts, Revizidur::AdSystem::IAdController& adController,
                 AnalyticsSystem::AnalyticsManager& analyticsManager,
                 Revizidur::PopupSystem::IPopupController& popupController);

    Task<Payment> BuyWithStore(const PackOrder& order) { return storePayments.Buy(order); }
    Payment BuyWithGold(const PackOrder& order);
    /// Ends when the video has closed.
    Task<Payment> BuyWithVideo(PackOrder order);
    /// For a pack that costs nothing at all.
    Economy::Debt Give(PackOrder order);

private:
    MarketManager& marketManager;
    StorePayments& storePayments;
    Economy::GoldSystem& goldSystem;
    Economy::DebtLedger& debts;
    Revizidur::AdSystem::IAdController& adController;
    AnalyticsSystem::AnalyticsManager& analyticsManager;
    Revizidur::PopupSystem::IPopupController& popupController;
};

} // namespace Com::Pelvanto::Nyra::Market
