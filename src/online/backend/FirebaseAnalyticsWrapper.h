#pragma once

#include "core/util/Prelude.h"
#include "platform/services/backend/IAnalytics.h"

namespace Com::Pelvanto::Nyra::Backend {

/// Passes analytics to the backend once it is ready. Until then events are dropped and a user id is held.
class FirebaseAnalyticsWrapper {
public:
    explicit FirebaseAnalyticsWrapper(IAnalytics& analytics) : analytics(analytics) {}

    void SetFirebaseReady(bool ready);
    void SetUserId(const std::string& identifier);
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& eventParameters);
    void SetUserProperty(const std::string& dimensionName, const std::string& value);

    /// Goes through whether or not the backend is ready.
    void SetConsent(bool consent);

private:
    IAnalytics& analytics;
    std::string userId;
    bool isFirebaseReady = false;
};

} // namespace Com::Pelvanto::Nyra::Backend
