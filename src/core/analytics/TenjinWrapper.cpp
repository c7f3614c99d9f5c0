/*
 * Forwards consent, user ids, events and purchases to the attribution interface. The constructor
 * sets the key and then subscribes, so that returning from a pause reconnects and each purchase
 * notice is checked for a signed receipt.
 */
#include "core/analytics/TenjinWrapper.h"

#include "BuildSettings.h"
#include "core/util/FindText.h"
#include "market/store/IPurchaseController.h"
#include "platform/async/FrameLoop.h"
#include "platform/services/commerce/IAttribution.h"
#include "platform/storage/Json.h"

namespace Com::Pelvanto::TenjinWrapperSystem {

namespace {

/// The text under `member` in the JSON object that `json` spells, if all of that is so.
std::optional<std::string> TextIn(const std::string& json, const char* member) {
    // The last argument turns off parse exceptions: malformed text gives a discarded value, in
    // which no member is found.
    return Revizidur::JsonHelper::FindText(Json::parse(json, nullptr, false), member);
}

} // namespace

TenjinWrapper::TenjinWrapper(Revizidur::PurchaseSystem::IPurchaseController& purchaseController, IAttribution& instance)
    : instance(instance) {
    instance.SetApiKey(std::string(Nyra::BuildSettings::AttributionKey));
    FrameLoop::Get().Paused().Changed().Subscribe(*this, [this](bool paused) {
        // Only the return from a pause connects; going into one does nothing.
        if (!paused) {
            TenjinConnect();
        }
    });
    purchaseController.OnPurchaseAllArgs().Subscribe(
        *this, [this](const StorePurchase& purchase) { OnProcessPurchase(purchase); });
}

void TenjinWrapper::SetConsent(bool userOptIn) {
    // Set before connecting, so that the player's answer is in place when the connection is made.
    instance.SetOptIn(userOptIn);
    TenjinConnect();
}

void TenjinWrapper::TenjinConnect() {
    // The store is named before Connect, and impressions are subscribed to after it. This runs
    // again on each resume and each consent call.
    instance.SetAppStore(AppStoreType::GooglePlay);
    instance.Connect();
    instance.SubscribeToAdImpressions();
}

void TenjinWrapper::SetUserId(const std::string& id) {
    instance.SetCustomerUserId(id);
}

void TenjinWrapper::SendEvent(const std::string& eventName, const std::optional<std::string>& eventValue) {
    instance.SendEvent(eventName, eventValue);
}

void TenjinWrapper::CompletedAndroidPurchase(const std::string& productId, const std::string& currencyCode,
                                             int quantity, double unitPrice, const std::string& receipt,
                                             const std::string& signature) {
    instance.ReportTransaction({productId, currencyCode, quantity, unitPrice, receipt, signature});
}

void TenjinWrapper::OnProcessPurchase(const StorePurchase& purchase) {
    // The receipt is JSON whose Payload is itself JSON held as text, hence the two rounds of
    // parsing. Without a Payload, the empty string fails to parse and both lookups below come back
    // empty.
    const std::string payload = TextIn(purchase.receipt, "Payload").value_or("");
    const auto receipt = TextIn(payload, "json");
    const auto signature = TextIn(payload, "signature");
    // Purchases lacking either part are silently not reported.
    if (receipt && signature) {
        const StoreProduct& product = purchase.product;
        // The quantity is fixed at 1, so the product's price serves as the unit price.
        CompletedAndroidPurchase(product.definition.storeId, product.currencyCode, 1, product.price, *receipt,
                                 *signature);
    }
}

} // namespace Com::Pelvanto::TenjinWrapperSystem
