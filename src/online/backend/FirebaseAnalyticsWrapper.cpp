/*
 * Gates analytics calls behind a readiness flag, except for consent, which goes straight to the
 * backend.
 */
#include "online/backend/FirebaseAnalyticsWrapper.h"

#include "core/util/BoolText.h"

#include <utility>

namespace Com::Pelvanto::Nyra::Backend {

void FirebaseAnalyticsWrapper::SetFirebaseReady(bool ready) {
    isFirebaseReady = ready;
    if (ready && !userId.empty()) {
        // The flag is already set, so this call reaches the backend, and the exchange empties the
        // held id so that a repeated ready signal does not resend it.
        SetUserId(std::exchange(userId, {}));
    }
}

void FirebaseAnalyticsWrapper::SetUserId(const std::string& identifier) {
    if (isFirebaseReady) {
        analytics.SetUserId(identifier);
    } else {
        // Only the latest id is held.
        userId = identifier;
    }
}

void FirebaseAnalyticsWrapper::LogEvent(const std::string& name,
                                        const std::vector<AnalyticsParameter>& eventParameters) {
    if (isFirebaseReady) {
        analytics.LogEvent(name, eventParameters);
    }
}

void FirebaseAnalyticsWrapper::SetUserProperty(const std::string& dimensionName, const std::string& value) {
    if (isFirebaseReady) {
        analytics.SetUserProperty(dimensionName, value);
    }
}

void FirebaseAnalyticsWrapper::SetConsent(bool consent) {
    for (const ConsentKind kind : EnumValues<ConsentKind>()) {
        analytics.SetConsent(kind, consent);
    }
    // Calls the backend directly, because this class's own SetUserProperty would drop the value
    // before readiness.
    analytics.SetUserProperty("allow_personalized_ads", std::string(Nyra::Util::BoolText(consent)));
    analytics.SetCollectionEnabled(consent);
}

} // namespace Com::Pelvanto::Nyra::Backend
