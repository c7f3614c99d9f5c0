#pragma once

#include "platform/local/StandIn.h"
#include "platform/services/backend/IAnalytics.h"

namespace Platform {

/// Analytics that go no further than the call log. An event is logged under its own name; the settings are logged as
/// the backend's, so that whatever is under "analytics" is an event.
class LocalAnalytics final : public IAnalytics, public StandIn {
public:
    explicit LocalAnalytics(StandInContext& context) : StandIn(context, ServiceNames::Backend) {}

    void LogEvent(const std::string& event, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserId(const std::string& id) override { Record("SetUserId", {{"id", id}}); }
    void SetUserProperty(const std::string& property, const std::string& value) override;
    void SetConsent(ConsentKind kind, bool granted) override;
    void SetCollectionEnabled(bool enabled) override { Record("SetCollectionEnabled", {{"enabled", enabled}}); }
};

} // namespace Platform
