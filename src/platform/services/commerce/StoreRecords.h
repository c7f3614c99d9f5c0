#pragma once

#include "platform/async/Enum.h"

#include <optional>
#include <string>

namespace Platform {

enum class ProductType { Consumable, NonConsumable };
NYRA_ENUM(ProductType, Consumable, NonConsumable)

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};
NYRA_ENUM(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, SignatureInvalid,
          UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown)

struct ProductDefinition {
    std::string storeId;
    ProductType productType = ProductType::Consumable;
};

/// A product that the store offers for sale.
struct StoreProduct {
    ProductDefinition definition;
    std::string title;
    double price = 0;
    std::string priceText;
    std::string currencyCode;
};

/// A payment that the store has taken.
struct StorePurchase {
    StoreProduct product;
    /// The same in every delivery of one payment.
    std::string transactionId;
    std::string receipt;
    /// The purchase was confirmed before, perhaps on another device, and is only being shown to be owned.
    bool restored = false;
};

struct StoreFailure {
    std::string storeId;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    std::optional<std::string> message;
};

} // namespace Platform
