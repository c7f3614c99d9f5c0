#pragma once

#include "economy/debts/Debt.h"
#include "market/checkout/PackOrder.h"
#include "market/store/IPurchaseController.h"
#include "platform/async/Task.h"

namespace Revizidur::PopupSystem {
class IPopupController;
}
namespace Com::Pelvanto::Nyra::AnalyticsSystem {
class AnalyticsManager;
}
namespace Com::Pelvanto::Nyra::Economy {
class DebtLedger;
}

namespace Com::Pelvanto::Nyra::Market {

class LiveMarketManager;
class MarketManager;

/// What a payment has bought, or nothing when there was no payment. Dropping it grants the pack at once.
using Payment = std::optional<Economy::Debt>;

/// Turns every payment that the store reports into one grant, whether or not a screen is waiting for it.
///
/// An order is saved before the store is asked, so a payment that arrives late, or in a later run, buys the pack that
/// the player saw.
class StorePayments final : public Owner {
public:
    StorePayments(MarketManager& marketManager, LiveMarketManager& liveMarketManager,
                  Revizidur::PurchaseSystem::IPurchaseController& purchaseController, Economy::DebtLedger& debts,
                  AnalyticsSystem::AnalyticsManager& analyticsManager,
                  Revizidur::PopupSystem::IPopupController& popupController);

    /// Ends when the store answers. The player is told of a failure.
    Task<Payment> Buy(const PackOrder& order);

private:
    struct Buyer {
        std::string storeId;
        CompletionSource<Payment> answer;
    };

    void InitializeInAppProducts();
    void OnPayment(const StorePurchase& purchase);
    void OnPurchaseFail(const Revizidur::PurchaseSystem::FailReason& failure);
    void Settle(const StorePurchase& purchase, const PackOrder& order);
    std::optional<PackOrder> FindOrder(const std::string& storeId) const;
    void Answer(Payment payment);

    MarketManager& marketManager;
    Revizidur::PurchaseSystem::IPurchaseController& purchaseController;
    Economy::DebtLedger& debts;
    AnalyticsSystem::AnalyticsManager& analyticsManager;
    Revizidur::PopupSystem::IPopupController& popupController;
    std::optional<Buyer> buyer;
};

} // namespace Com::Pelvanto::Nyra::Market
