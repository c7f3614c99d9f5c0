#pragma once

#include "platform/local/StandIn.h"
#include "platform/services/commerce/IAttribution.h"

namespace Platform {

/// Install attribution that goes no further than the call log.
class LocalAttribution final : public IAttribution, public StandIn {
public:
    explicit LocalAttribution(StandInContext& context) : StandIn(context, ServiceNames::Attribution) {}

    void SetApiKey(const std::string& /*key*/) override { Record("SetApiKey"); }
    void SetOptIn(bool optIn) override { Record("SetOptIn", {{"optIn", optIn}}); }
    void SetAppStore(AppStoreType store) override { Record("SetAppStore", {{"store", EnumName(store)}}); }
    void Connect() override { Record("Connect"); }
    void SubscribeToAdImpressions() override { Record("SubscribeToAdImpressions"); }
    void SetCustomerUserId(const std::string& id) override { Record("SetCustomerUserId", {{"id", id}}); }

    void SendEvent(const std::string& event, const std::optional<std::string>& value) override {
        Record("SendEvent", {{"name", event}, {"value", value ? Json(*value) : Json()}});
    }

    void ReportTransaction(const AttributedTransaction& transaction) override {
        Record("ReportTransaction", {{"productId", transaction.productId},
                                     {"currencyCode", transaction.currencyCode},
                                     {"quantity", transaction.quantity},
                                     {"unitPrice", transaction.unitPrice}});
    }
};

} // namespace Platform
