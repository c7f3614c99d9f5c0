#pragma once

#include "market/store/IPurchaseController.h"
#include "platform/async/Task.h"

#include <set>

namespace Platform {
class IStore;
}

namespace Revizidur::Plx::Core {
class IPlxCoreController;
}

namespace Revizidur::PurchaseSystem {

/// Turns the store's callbacks into streams, and remembers in the save store which payments have been settled. It
/// knows nothing of packs or rewards.
class PurchaseController final : public IPurchaseController, public Owner {
public:
    /// With no products, the store is not started until Initialize.
    PurchaseController(std::vector<IAPProduct> products, Plx::Core::IPlxCoreController& core, IStore& store);

    const Subject<std::string>& OnPurchase() const override { return onPurchase; }
    const Subject<StorePurchase>& OnPurchaseAllArgs() const override { return onPurchaseAllArgs; }
    const Subject<FailReason>& OnPurchaseFail() const override { return onPurchaseFail; }
    const Subject<bool>& OnRestoration() const override { return onRestoration; }
    const Observable<bool>& IsInitialized() const override { return isInitialized; }

    void Initialize(std::vector<IAPProduct> products) override;
    void BuyProduct(const std::string& storeId) override;
    void RestorePurchases() override;
    std::string GetProductPrice(const std::string& storeId, const std::string& failValue) const override;
    bool Settle(const StorePurchase& purchase, const std::function<void()>& grant) override;

private:
    Task<> StartStore(std::vector<IAPProduct> products);
    Task<> Restore();
    void ProcessPurchase(const StorePurchase& purchase);
    void ProcessFailure(const StoreFailure& failure);
    void SaveAndConfirm(const std::string& transactionId);
    void ConfirmOnceSaved();

    Plx::Core::IPlxCoreController& core;
    IStore& store;
    Subject<std::string> onPurchase;
    Subject<StorePurchase> onPurchaseAllArgs;
    Subject<FailReason> onPurchaseFail;
    Subject<bool> onRestoration;
    Observable<bool> isInitialized;
    /// The payments that have been published in this run.
    std::set<std::string> announced;
    /// The settled payments of which the store has not been told, because the save failed.
    std::set<std::string> unconfirmed;
};

} // namespace Revizidur::PurchaseSystem
