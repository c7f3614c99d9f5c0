/*
 * Declares the calls that hand a key, an opt-in, events and purchases to an attribution service;
 * all of them return void, so a caller learns no outcome from them.
 */
#pragma once

#include "platform/async/Enum.h"

#include <optional>
#include <string>

namespace Platform {

enum class AppStoreType { Unspecified, GooglePlay };
NYRA_ENUM(AppStoreType, Unspecified, GooglePlay)

struct AttributedTransaction {
    std::string productId;
    std::string currencyCode;
    int quantity = 1;
    double unitPrice = 0;
    std::string receipt;
    std::string signature;
};

/// The install-attribution service. Nothing here waits or fails.
class IAttribution {
public:
    virtual ~IAttribution() = default;

    virtual void SetApiKey(const std::string& key) = 0;
    virtual void SetOptIn(bool optIn) = 0;
    virtual void SetAppStore(AppStoreType store) = 0;
    virtual void Connect() = 0;
    virtual void SubscribeToAdImpressions() = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    // An empty optional is an event without a value, which stays distinct from one whose value is
    // an empty text.
    virtual void SendEvent(const std::string& name, const std::optional<std::string>& value) = 0;
    virtual void ReportTransaction(const AttributedTransaction& transaction) = 0;
};

} // namespace Platform
