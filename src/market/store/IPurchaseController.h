#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Observable.h"
#include "platform/services/commerce/StoreRecords.h"

#include <vector>

namespace Revizidur::PurchaseSystem {

using IAPProduct = ProductDefinition;

struct FailReason {
    std::string productId;
    /// The name of a PurchaseFailureReason, or "NotInitialized".
    std::string reason;
    std::optional<std::string> message;
};

/// The game's only door to the app store.
///
/// A payment arrives on OnPurchase and then on OnPurchaseAllArgs, and stays owed until someone passes it to Settle.
/// One that is still owed when the game stops, however it stops, arrives again at the next start.
class IPurchaseController {
public:
    virtual ~IPurchaseController() = default;

    /// The store id of each payment that is owed, and of each owned non-consumable at every restore.
    virtual const Subject<std::string>& OnPurchase() const = 0;

    /// Each payment that is owed, once a run. A `restored` one was granted elsewhere and is only to be recorded.
    virtual const Subject<StorePurchase>& OnPurchaseAllArgs() const = 0;

    virtual const Subject<FailReason>& OnPurchaseFail() const = 0;
    virtual const Subject<bool>& OnRestoration() const = 0;
    virtual const Observable<bool>& IsInitialized() const = 0;

    /// Starts the store with these products, once the game-services core is up.
    virtual void Initialize(std::vector<IAPProduct> products) = 0;

    /// Always ends in a purchase or a failure; the failure may be published before this returns.
    virtual void BuyProduct(const std::string& storeId) = 0;

    /// Always ends in OnRestoration.
    virtual void RestorePurchases() = 0;

    virtual std::string GetProductPrice(const std::string& storeId, const std::string& failValue) const = 0;

    /// Runs `grant` unless the payment has been settled before, saves, and only then tells the store that the
    /// purchase is complete. Returns whether `grant` ran. The grant may change only the save store, in which the
    /// payment is marked as settled by the same write.
    virtual bool Settle(const StorePurchase& purchase, const std::function<void()>& grant) = 0;
};

} // namespace Revizidur::PurchaseSystem
