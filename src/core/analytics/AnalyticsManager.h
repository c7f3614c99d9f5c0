#pragma once

#include "core/analytics/AnalyticEvents.h"
#include "core/analytics/AnalyticsConstants.h"
#include "core/analytics/EventFields.h"
#include "platform/async/Enum.h"
#include "platform/async/Observable.h"
#include "platform/async/Task.h"

namespace Platform {
class IAdMediation;
class IAnalytics;
struct AdImpression;
} // namespace Platform

namespace Com::Pelvanto::TenjinWrapperSystem {
class TenjinWrapper;
}

namespace Com::Pelvanto::Nyra::Backend {
class FirebaseWrapper;
}

namespace Com::Pelvanto::Nyra::AnalyticsSystem {

enum class ProgressionStatus { Undefined, Start, Complete, Fail };
NYRA_ENUM(ProgressionStatus, Undefined, Start, Complete, Fail)

/// The single entry for analytics. Nothing here throws: an event that cannot be built is logged and dropped.
class AnalyticsManager final : public Owner {
public:
    AnalyticsManager(Backend::FirebaseWrapper& firebaseWrapper, TenjinWrapperSystem::TenjinWrapper& tenjinWrapper,
                     IAdMediation& ads, IAnalytics& backendAnalytics);

    /// True once the backend is; events sent before that do not reach it.
    const Observable<bool>& IsReady() const { return isReady; }

    /// Every event with its final fields, whether or not the backend took it.
    const Subject<std::string, EventFields>& OnEvent() const { return onEvent; }

    /// Added to every event. The currency systems keep the balances here.
    EventFields& DefaultParams() { return defaultParams; }

    /// A field named like a default parameter fails the event.
    void LogEvent(std::string_view eventName, EventFields customFields = {});

    void LogResourceEvent(bool add, std::string_view resourceType, float amount, std::string_view itemType,
                          FieldValue itemId, float delta);

    /// Sends nothing without `progressions`.
    void LogProgressionEvent(ProgressionStatus progressionStatus, const EventFields& metrics,
                             const std::vector<std::string>& progressions);

    void LogErrorEvent(const std::exception_ptr& failure);
    void LogErrorEvent(std::string_view message);
    void SetUserProperty(std::string_view dimensionName, std::string_view value);
    void SetUserId(const std::string& userId);

private:
    Task<> SetReady(bool ready);
    void LogTenjinEvent(std::string_view eventName, const EventFields& values);
    void ImpressionEvent(const AdImpression& impression);

    Backend::FirebaseWrapper& firebaseWrapper;
    TenjinWrapperSystem::TenjinWrapper& tenjinWrapper;
    IAnalytics& backendAnalytics;
    EventFields defaultParams;
    Subject<std::string, EventFields> onEvent;
    Observable<bool> isReady;
};

} // namespace Com::Pelvanto::Nyra::AnalyticsSystem
