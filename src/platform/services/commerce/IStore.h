#pragma once

#include "platform/async/Subject.h"
#include "platform/async/Task.h"
#include "platform/services/commerce/StoreRecords.h"

#include <vector>

namespace Platform {

/// The app store's in-app purchases. A payment is delivered again at every start until it is confirmed.
class IStore {
public:
    virtual ~IStore() = default;

    virtual const Subject<StorePurchase>& OnPurchase() const = 0;
    virtual const Subject<StoreFailure>& OnFailure() const = 0;

    /// Registers the products, waiting for a network if need be. Throws ServiceError.
    virtual Task<> Initialize(std::vector<ProductDefinition> products) = 0;

    /// Nothing for a product that was not registered or is not for sale.
    virtual std::optional<StoreProduct> Find(const std::string& storeId) const = 0;

    /// Always ends, later, in OnPurchase or OnFailure.
    virtual void Purchase(const std::string& storeId) = 0;

    /// Tells the store that what was paid for has been handed over for good.
    virtual void Confirm(const std::string& transactionId) = 0;

    /// Delivers the owned non-consumables again. Yields whether the store could be asked.
    virtual Task<bool> Restore() = 0;
};

} // namespace Platform
