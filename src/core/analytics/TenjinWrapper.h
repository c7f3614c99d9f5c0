/*
 * Declares a thin layer over the attribution interface. Purchases and resumes arrive through
 * subscriptions made on construction, while consent, user ids and events are pushed in by callers.
 */
#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Lifetime.h"

#include <optional>
#include <string>

namespace Platform {
class IAttribution;
struct StorePurchase;
} // namespace Platform

namespace Revizidur::PurchaseSystem {
class IPurchaseController;
}

namespace Com::Pelvanto::TenjinWrapperSystem {

/// Tells the install-attribution service who plays, what they complete and what they buy.
class TenjinWrapper final : public Owner {
public:
    TenjinWrapper(Revizidur::PurchaseSystem::IPurchaseController& purchaseController, IAttribution& instance);

    /// Connects, whatever the answer.
    void SetConsent(bool userOptIn);

    // Can be called repeatedly: it runs after each consent answer and each return from a pause.
    void TenjinConnect();
    void SetUserId(const std::string& id);
    // Without a value, only the name is passed on.
    void SendEvent(const std::string& eventName, const std::optional<std::string>& eventValue = {});
    void CompletedAndroidPurchase(const std::string& productId, const std::string& currencyCode, int quantity,
                                  double unitPrice, const std::string& receipt, const std::string& signature);

private:
    void OnProcessPurchase(const StorePurchase& purchase);

    // Held by reference, so it must outlive this object.
    IAttribution& instance;
};

} // namespace Com::Pelvanto::TenjinWrapperSystem
