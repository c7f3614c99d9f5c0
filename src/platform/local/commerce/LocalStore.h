#pragma once

#include "platform/local/StandIn.h"
#include "platform/services/commerce/IStore.h"

namespace Platform {

/// A store that sells the catalog's products for nothing. A payment is written down the moment the player agrees to
/// it. A store that hangs takes the payment and withholds its answer.
class LocalStore final : public IStore, public StandIn {
public:
    explicit LocalStore(StandInContext& context) : StandIn(context, ServiceNames::Store) {}

    const Subject<StorePurchase>& OnPurchase() const override { return purchased; }
    const Subject<StoreFailure>& OnFailure() const override { return failed; }

    Task<> Initialize(std::vector<ProductDefinition> definitions) override;
    std::optional<StoreProduct> Find(const std::string& storeId) const override;
    void Purchase(const std::string& storeId) override;
    void Confirm(const std::string& transactionId) override;
    Task<bool> Restore() override;

private:
    Task<> Sell(std::string storeId);
    Task<> ReplayUnconfirmed();
    std::optional<StoreFailure> Refusal(const std::string& storeId) const;
    void Deliver(const std::string& transactionId, const std::string& storeId, bool restored);

    std::map<std::string, StoreProduct> products;
    Subject<StorePurchase> purchased;
    Subject<StoreFailure> failed;
    bool isAsking = false;
};

} // namespace Platform
