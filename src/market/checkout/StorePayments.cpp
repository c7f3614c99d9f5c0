/*
 * Keeps a saved order for each store id being bought and matches the store's payments to it. Buy
 * saves the order, remembers one waiting buyer and asks the store; the answer comes back through
 * the events subscribed to in the constructor. A payment becomes a debt, and settling that debt
 * closes the order and grants the pack. A payment with no waiting buyer takes the same path, so
 * replayed and restored purchases need no screen.
 */
#include "market/checkout/StorePayments.h"

#include "core/analytics/AnalyticEvents.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/config/StoredJson.h"
#include "core/util/FindBy.h"
#include "economy/debts/DebtLedger.h"
#include "market/MarketManager.h"
#include "market/catalogue/LiveMarketManager.h"
#include "ui/popups/warning/WarningProperties.h"

namespace Com::Pelvanto::Nyra::Market {

using namespace AnalyticsSystem;
using namespace Revizidur::PurchaseSystem;
using namespace Util::Config;
using Util::Constants::PreferencesConstants::OpenOrders;

namespace {

using Orders = std::map<std::string, PackOrder>;

Orders LoadOrders() {
    return StoredJson::LoadOrEmpty<Orders>(OpenOrders);
}

void OpenOrder(const PackOrder& order) {
    Orders orders = LoadOrders();
    // There is one open order for each store id, so buying the same pack again replaces the
    // earlier order.
    orders[order.pack.ProcessedStoreId()] = order;
    StoredJson::Save(OpenOrders, orders);
    ConfigManager::Get().Save();
}

void CloseOrder(const std::string& storeId) {
    Orders orders = LoadOrders();
    // A failure can name a product that has no open order, and then nothing is written.
    if (orders.erase(storeId) > 0) {
        StoredJson::Save(OpenOrders, orders);
    }
}

IAPProduct ProductOf(const MarketPackModel& pack) {
    // Any type other than NonConsumable is given to the store as a consumable.
    const bool isKept = pack.marketPackType == MarketPackType::NonConsumable;
    return {pack.ProcessedStoreId(), isKept ? ProductType::NonConsumable : ProductType::Consumable};
}

} // namespace

StorePayments::StorePayments(MarketManager& marketManager, LiveMarketManager& liveMarketManager,
                             IPurchaseController& purchaseController, Economy::DebtLedger& debts,
                             AnalyticsManager& analyticsManager,
                             Revizidur::PopupSystem::IPopupController& popupController)
    : marketManager(marketManager), purchaseController(purchaseController), debts(debts),
      analyticsManager(analyticsManager), popupController(popupController) {
    purchaseController.OnPurchaseAllArgs().Subscribe(*this, [this](const StorePurchase& paid) { OnPayment(paid); });
    purchaseController.OnPurchaseFail().Subscribe(*this, [this](const FailReason& why) { OnPurchaseFail(why); });
    // Subscribed last, so that the payment and failure handlers are in place before Initialize can
    // make the store report anything.
    liveMarketManager.IsReady().Subscribe(*this, [this](bool isReady) {
        if (isReady) {
            InitializeInAppProducts();
        }
    });
}

Task<Payment> StorePayments::Buy(const PackOrder& order) {
    // Only one buyer is remembered, so an earlier one still waiting is told that there was no
    // payment. Otherwise its task would never end.
    Answer(std::nullopt);
    // A local copy is kept because the store may answer before BuyProduct returns. Answer empties
    // `buyer` then, but the task can still be taken from here.
    const Buyer waiting{order.pack.ProcessedStoreId()};
    buyer = waiting;
    OpenOrder(order);
    purchaseController.BuyProduct(waiting.storeId);
    return waiting.answer.GetTask();
}

void StorePayments::InitializeInAppProducts() {
    std::vector<IAPProduct> products;
    for (const MarketPackType type : {MarketPackType::Consumable, MarketPackType::NonConsumable}) {
        for (const auto& pack : marketManager.Catalogue().Packs()) {
            if (pack->marketPackType == type) {
                products.push_back(ProductOf(*pack));
            }
        }
    }
    for (const auto& offer : marketManager.Rotation().Offers()) {
        for (const MarketPackModel& pack : offer->marketPackModels) {
            // Of the packs in offers, only consumables are registered here.
            if (pack.marketPackType == MarketPackType::Consumable) {
                products.push_back(ProductOf(pack));
            }
        }
    }
    // The store replays a payment only for a product that it has been told of.
    for (const auto& [storeId, order] : LoadOrders()) {
        // Orders whose product is already listed are skipped, so that a saved order adds no second
        // entry. What is left are packs that have since gone from the catalogue and the offers.
        if (!Util::FindBy(products, &IAPProduct::storeId, storeId)) {
            products.push_back(ProductOf(order.pack));
        }
    }
    purchaseController.Initialize(std::move(products));
}

void StorePayments::OnPayment(const StorePurchase& purchase) {
    const std::string& storeId = purchase.product.definition.storeId;
    Payment payment;
    if (const auto order = FindOrder(storeId)) {
        // The purchase and the order are copied into the debt, which may be settled after both
        // arguments are gone.
        payment = debts.Owe([this, purchase, order = *order] { Settle(purchase, order); });
    } else {
        // Left unconfirmed, so that it comes again in a run that knows the pack.
        PelvantoLogger::LogError(fmt::format("The market has no pack {}", storeId));
    }
    // A restored payment, or one for another pack, does not answer the buyer. Its debt is dropped
    // at the end of this method, which grants the pack at once.
    if (buyer && buyer->storeId == storeId && !purchase.restored) {
        Answer(std::move(payment));
    }
}

void StorePayments::OnPurchaseFail(const FailReason& failure) {
    // When an earlier purchase is still pending its payment may yet arrive, so the order stays
    // open to say what it bought.
    if (failure.reason != EnumName(PurchaseFailureReason::ExistingPurchasePending)) {
        CloseOrder(failure.productId);
    }
    Answer(std::nullopt);
    analyticsManager.LogEvent(AnalyticEvents::PurchaseFailed, {{AnalyticEvents::StoreId, failure.productId},
                                                               {AnalyticEvents::Reason, failure.reason},
                                                               {AnalyticEvents::Message, failure.message}});
    const auto warning = PopupSystem::WarningProperties::Information("purchaseFailedTitle", "purchaseFailedDescription",
                                                                     "Market Purchase Failed");
    PopupSystem::OpenWarning(popupController, warning).Forget();
}

void StorePayments::Settle(const StorePurchase& purchase, const PackOrder& order) {
    // The order is closed in the same callback that grants the pack, so it stays open until the
    // purchase controller runs that callback.
    purchaseController.Settle(purchase, [&] {
        CloseOrder(order.pack.ProcessedStoreId());
        if (purchase.restored) {
            marketManager.OnRestore(order);
        } else {
            marketManager.OnPurchase(order);
        }
    });
}

std::optional<PackOrder> StorePayments::FindOrder(const std::string& storeId) const {
    // The saved order comes first, because it holds the pack as the player chose it; the present
    // catalogue may differ.
    if (const Orders orders = LoadOrders(); orders.contains(storeId)) {
        return orders.at(storeId);
    }
    if (auto order = marketManager.FindOrder(storeId)) {
        return order;
    }
    for (const auto& offer : marketManager.Rotation().Offers()) {
        if (const auto* pack = Util::FindBy(offer->marketPackModels, &MarketPackModel::ProcessedStoreId, storeId)) {
            // Made without a step, since the payment does not tell which run of the offer it
            // belonged to.
            return PackOrder(*pack);
        }
    }
    return std::nullopt;
}

void StorePayments::Answer(Payment payment) {
    // `buyer` is emptied before the result is set, so that code woken by the answer can call Buy
    // again without its new buyer being lost.
    if (const auto waiting = std::exchange(buyer, std::nullopt)) {
        waiting->answer.SetResult(std::move(payment));
    }
}

} // namespace Com::Pelvanto::Nyra::Market
