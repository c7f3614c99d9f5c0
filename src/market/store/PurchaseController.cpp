/*
 * Stands between the store and the game so that a payment is granted once and confirmed after it
 * is saved. StartStore waits for the core, initialises the store and asks for a restore. Incoming
 * payments pass through ProcessPurchase to the subscribers, and Settle marks, grants, saves and
 * confirms them. The saved set of settled ids outlives a run, whereas `announced` and
 * `unconfirmed` are kept in memory.
 */
#include "market/store/PurchaseController.h"

#include "core/config/StoredJson.h"
#include "online/account/IPlxCoreController.h"
#include "platform/async/Wait.h"
#include "platform/services/ServiceError.h"
#include "platform/services/commerce/IStore.h"

namespace Revizidur::PurchaseSystem {

using namespace Com::Pelvanto::Nyra::Util::Config;
using namespace Com::Pelvanto::Nyra::Util::Constants;

namespace {

constexpr double StartDelaySeconds = 0.1;

std::set<std::string> LoadSettled() {
    return StoredJson::LoadOrEmpty<std::set<std::string>>(PreferencesConstants::SettledPurchases);
}

} // namespace

PurchaseController::PurchaseController(std::vector<IAPProduct> products, Plx::Core::IPlxCoreController& core,
                                       IStore& store)
    : core(core), store(store) {
    // Subscribed before the store can be started below, so that payments arriving during its start
    // are not missed.
    store.OnPurchase().Subscribe(*this, [this](const StorePurchase& purchase) { ProcessPurchase(purchase); });
    store.OnFailure().Subscribe(*this, [this](const StoreFailure& failure) { ProcessFailure(failure); });
    if (!products.empty()) {
        Initialize(std::move(products));
    }
}

void PurchaseController::Initialize(std::vector<IAPProduct> products) {
    StartStore(std::move(products)).Forget();
}

void PurchaseController::BuyProduct(const std::string& storeId) {
    if (!isInitialized.Value()) {
        onPurchaseFail.Publish(
            {storeId, "NotInitialized", "PurchaseController is not initialized. Try again after initialization."});
    } else if (!store.Find(storeId)) {
        ProcessFailure({storeId, PurchaseFailureReason::ProductUnavailable});
    } else {
        // The store sells nothing again while a payment for it is unconfirmed.
        ConfirmOnceSaved();
        store.Purchase(storeId);
    }
}

void PurchaseController::RestorePurchases() {
    Restore().Forget();
}

std::string PurchaseController::GetProductPrice(const std::string& storeId, const std::string& failValue) const {
    const auto product = isInitialized.Value() ? store.Find(storeId) : std::nullopt;
    return product ? product->priceText : failValue;
}

bool PurchaseController::Settle(const StorePurchase& purchase, const std::function<void()>& grant) {
    std::set<std::string> settled = LoadSettled();
    // An id that is already in the set means an earlier settlement, so the grant is not run again.
    if (!settled.insert(purchase.transactionId).second) {
        return false;
    }
    // Marked first, so that a grant which leads back here finds the payment settled.
    StoredJson::Save(PreferencesConstants::SettledPurchases, settled);
    Log::Guarded(grant);
    SaveAndConfirm(purchase.transactionId);
    // True says that the grant was run, not that the store was told: after a failed save the id
    // waits in `unconfirmed`.
    return true;
}

Task<> PurchaseController::StartStore(std::vector<IAPProduct> products) {
    co_await core.AwaitCoreInitialization();
    co_await Delay(StartDelaySeconds);
    try {
        co_await store.Initialize(std::move(products));
    } catch (const ServiceError& error) {
        PelvantoLogger::LogWarning(error.what());
        // The flag stays false, so BuyProduct goes on reporting "NotInitialized" until a later
        // Initialize succeeds.
        co_return;
    }
    // Must precede the restore, which would otherwise see an uninitialised store and publish
    // false.
    isInitialized.Set(true);
    RestorePurchases();
}

Task<> PurchaseController::Restore() {
    if (isInitialized.Value()) {
        onRestoration.Publish(co_await store.Restore());
    } else {
        co_await NextFrame();
        onRestoration.Publish(false);
    }
}

void PurchaseController::ProcessPurchase(const StorePurchase& purchase) {
    const ProductDefinition& product = purchase.product.definition;
    if (LoadSettled().contains(purchase.transactionId)) {
        if (!purchase.restored) {
            // The game stopped between saving the grant and telling the store.
            SaveAndConfirm(purchase.transactionId);
        }
        // An owned non-consumable is announced by id at each restore, but not on
        // OnPurchaseAllArgs, as its payment is already settled.
        if (product.productType == ProductType::NonConsumable) {
            onPurchase.Publish(product.storeId);
        }
    } else if (announced.insert(purchase.transactionId).second) {
        onPurchase.Publish(product.storeId);
        onPurchaseAllArgs.Publish(purchase);
    }
}

void PurchaseController::ProcessFailure(const StoreFailure& failure) {
    onPurchaseFail.Publish({failure.storeId, std::string(EnumName(failure.reason)), failure.message});
}

void PurchaseController::SaveAndConfirm(const std::string& transactionId) {
    unconfirmed.insert(transactionId);
    ConfirmOnceSaved();
}

void PurchaseController::ConfirmOnceSaved() {
    if (!unconfirmed.empty() && ConfigManager::Get().Save()) {
        // One successful save covers every waiting id. The set is emptied before the loop, so a
        // call that leads back here cannot change what is being walked. A failed save keeps the
        // ids for the next attempt.
        for (const std::string& transactionId : std::exchange(unconfirmed, {})) {
            store.Confirm(transactionId);
        }
    }
}

} // namespace Revizidur::PurchaseSystem
