#include "platform/local/commerce/LocalStore.h"

#include "platform/async/Wait.h"
#include "platform/services/ServiceError.h"
#include "platform/storage/Sha256.h"

namespace Platform {

namespace {

constexpr size_t TransactionIdLength = 20;
constexpr double CentsInDollar = 100;

std::string MakeReceipt(const std::string& transactionId, const std::string& storeId) {
    const std::string order = Json{{"orderId", transactionId}, {"productId", storeId}}.dump();
    const Json payload = {{"json", order}, {"signature", Sha256::Hex(order)}};
    return Json{{"Store", "StandIn"}, {"TransactionID", transactionId}, {"Payload", payload.dump()}}.dump();
}

} // namespace

Task<> LocalStore::Initialize(std::vector<ProductDefinition> definitions) {
    Json registered = Json::array();
    for (const ProductDefinition& definition : definitions) {
        registered.push_back({{"id", definition.storeId}, {"type", EnumName(definition.productType)}});
    }
    Record("Initialize", {{"products", registered}});
    co_await WaitUntil(Switchboard::IsOnline);
    co_await switchboard.Outwait(name);
    co_await context.stocked;
    if (Mode() == ServiceMode::Fail) {
        throw ServiceError(ServiceErrorCode::Unavailable, "The store is not available");
    }
    const auto& listings = context.catalog.products;
    for (const ProductDefinition& definition : definitions) {
        const auto listing = std::ranges::find(listings, definition.storeId, &StoreListing::id);
        if (listing != listings.end()) {
            const double price = std::round(listing->price * CentsInDollar) / CentsInDollar;
            products[listing->id] = {definition, listing->title, price, fmt::format("${:.2f}", price), "USD"};
        }
    }
    ReplayUnconfirmed().Forget();
}

std::optional<StoreProduct> LocalStore::Find(const std::string& storeId) const {
    const auto found = products.find(storeId);
    return found == products.end() ? std::nullopt : std::optional(found->second);
}

void LocalStore::Purchase(const std::string& storeId) {
    Record("Purchase", {{"id", storeId}});
    Sell(storeId).Forget();
}

void LocalStore::Confirm(const std::string& transactionId) {
    Record("Confirm", {{"transaction", transactionId}});
    database.Run("UPDATE payments SET confirmed = 1 WHERE id = ?", {transactionId});
}

Task<bool> LocalStore::Restore() {
    try {
        co_await Request("Restore");
    } catch (const ServiceError&) {
        co_return false;
    }
    for (const auto& row : database.Run("SELECT id, product FROM payments WHERE confirmed ORDER BY rowid")) {
        const auto product = Find(row.Text(1));
        if (product && product->definition.productType == ProductType::NonConsumable) {
            Deliver(row.Text(0), row.Text(1), true);
        }
    }
    co_return true;
}

Task<> LocalStore::Sell(std::string storeId) {
    co_await NextFrame();
    if (const auto refusal = Refusal(storeId)) {
        failed.Publish(*refusal);
        co_return;
    }
    const StoreProduct product = products.at(storeId);
    isAsking = true;
    const std::string choice = co_await context.Ask({.title = "Test purchase: no money is charged",
                                                     .text = fmt::format("{}\n{}", product.title, product.priceText),
                                                     .choices = {{"Buy", "Buy"}, {"Cancel", "Cancel"}}});
    isAsking = false;
    if (choice != "Buy") {
        failed.Publish({storeId, PurchaseFailureReason::UserCancelled});
        co_return;
    }
    const std::string transactionId = database.NewId(TransactionIdLength);
    database.Run("INSERT INTO payments VALUES (?, ?, 0)", {transactionId, storeId});
    if (!database.IsSaved()) {
        database.Run("DELETE FROM payments WHERE id = ?", {transactionId});
        failed.Publish({storeId, PurchaseFailureReason::Unknown, "The payment could not be written down"});
        co_return;
    }
    co_await switchboard.Outwait(name);
    Deliver(transactionId, storeId, false);
}

Task<> LocalStore::ReplayUnconfirmed() {
    co_await NextFrame();
    for (const auto& row : database.Run("SELECT id, product FROM payments WHERE NOT confirmed ORDER BY rowid")) {
        Deliver(row.Text(0), row.Text(1), false);
    }
}

std::optional<StoreFailure> LocalStore::Refusal(const std::string& storeId) const {
    using enum PurchaseFailureReason;
    const auto product = Find(storeId);
    if (!product) {
        return StoreFailure{storeId, ProductUnavailable, "The product is not for sale"};
    }
    if (!Switchboard::IsOnline()) {
        return StoreFailure{storeId, PurchasingUnavailable, "There is no connection to the store"};
    }
    if (Mode() == ServiceMode::Fail) {
        return StoreFailure{storeId, PaymentDeclined, "The payment was declined"};
    }
    if (Mode() == ServiceMode::Cancel) {
        return StoreFailure{storeId, UserCancelled};
    }
    if (isAsking || database.FindText("SELECT id FROM payments WHERE product = ? AND NOT confirmed", {storeId})) {
        return StoreFailure{storeId, ExistingPurchasePending, "An earlier purchase is not complete"};
    }
    if (product->definition.productType == ProductType::NonConsumable &&
        database.FindText("SELECT id FROM payments WHERE product = ?", {storeId})) {
        return StoreFailure{storeId, DuplicateTransaction, "The product is already owned"};
    }
    return std::nullopt;
}

void LocalStore::Deliver(const std::string& transactionId, const std::string& storeId, bool restored) {
    // A payment for a product that is not registered in this run waits for a run in which it is.
    if (const auto product = Find(storeId)) {
        purchased.Publish({*product, transactionId, MakeReceipt(transactionId, storeId), restored});
    }
}

} // namespace Platform
