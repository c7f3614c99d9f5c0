/*
 * Fans each event out to Tenjin, Firebase and the subscribers of OnEvent. The resource and
 * progression methods only assemble fields and then go through LogEvent, which appends the default
 * parameters before anything is sent. Ad impressions take a separate path, straight to the backend
 * interface, so they carry no default parameters and are not published on OnEvent. Guards around
 * the sending calls keep a failure in analytics from reaching the game code that called.
 */
#include "core/analytics/AnalyticsManager.h"

#include "core/analytics/TenjinWrapper.h"
#include "online/backend/FirebaseAnalyticsWrapper.h"
#include "online/backend/FirebaseCrashlyticsWrapper.h"
#include "online/backend/FirebaseWrapper.h"
#include "platform/async/Wait.h"
#include "platform/services/commerce/IAdMediation.h"

namespace Com::Pelvanto::Nyra::AnalyticsSystem {

namespace {

// Flattens the fields into what the backend accepts, keeping their order.
std::vector<AnalyticsParameter> ToParameters(const EventFields& fields) {
    std::vector<AnalyticsParameter> parameters;
    for (const EventField& field : fields) {
        std::visit(
            [&]<class T>(const T& value) {
                // Empty values and booleans are skipped: a text, a true and a 3 give two
                // parameters. The skipped fields remain in the event that OnEvent publishes.
                if constexpr (!std::same_as<T, std::monostate> && !std::same_as<T, bool>) {
                    parameters.push_back({field.name, value});
                }
            },
            field.value.Get());
    }
    return parameters;
}

} // namespace

AnalyticsManager::AnalyticsManager(Backend::FirebaseWrapper& firebaseWrapper,
                                   TenjinWrapperSystem::TenjinWrapper& tenjinWrapper, IAdMediation& ads,
                                   IAnalytics& backendAnalytics)
    : firebaseWrapper(firebaseWrapper), tenjinWrapper(tenjinWrapper), backendAnalytics(backendAnalytics) {
    ads.Events().impression.Subscribe(*this, [this](const AdImpression& impression) { ImpressionEvent(impression); });
    // Any status other than Ready sets readiness back to false, so it can be lost again. The task
    // is not awaited; SetReady finishes by itself later.
    firebaseWrapper.Status().Subscribe(
        *this, [this](Backend::FirebaseStatus status) { SetReady(status == Backend::FirebaseStatus::Ready).Forget(); });
}

void AnalyticsManager::LogEvent(std::string_view eventName, EventFields customFields) {
    Log::Guarded([&] {
        const std::string name(eventName);
        // Throws if the caller already used a default parameter's name, which drops the whole
        // event before any receiver gets it. The fields were taken by value, so the caller's own
        // copy is not extended.
        customFields.AddAll(defaultParams);
        // Has its own guard because the Tenjin lookups can throw on a missing field; without it,
        // Firebase and the subscribers would lose the event too.
        Log::Guarded([&] { LogTenjinEvent(name, customFields); });
        firebaseWrapper.Analytics().LogEvent(name, ToParameters(customFields));
        // Comes last, so a throw from the Firebase call means that subscribers do not see the
        // event.
        onEvent.Publish(name, customFields);
    });
}

void AnalyticsManager::LogResourceEvent(bool add, std::string_view resourceType, float amount,
                                        std::string_view itemType, FieldValue itemId, float delta) {
    LogEvent(AnalyticEvents::ResourceEvent, {{AnalyticEvents::FlowType, add ? "add" : "spend"},
                                             {AnalyticEvents::ResourceType, resourceType},
                                             {AnalyticEvents::Amount, amount},
                                             {AnalyticEvents::ItemType, itemType},
                                             {AnalyticEvents::ItemId, std::move(itemId)},
                                             {AnalyticEvents::Delta, delta}});
}

void AnalyticsManager::LogProgressionEvent(ProgressionStatus progressionStatus, const EventFields& metrics,
                                           const std::vector<std::string>& progressions) {
    if (progressions.empty()) {
        return;
    }
    Log::Guarded([&] {
        EventFields fields;
        for (size_t i = 0; i < progressions.size(); ++i) {
            // With progressions {"A", "B"} this sets Progression_0 to "A" and Progression_1 to
            // "B".
            fields.Set(fmt::format("{}{}", AnalyticEvents::Progression, i), progressions[i]);
        }
        fields.Set(AnalyticEvents::ProgressionStatus, EnumName(progressionStatus));
        // A metric named ProgressionStatus or like one of the numbered fields throws here, and the
        // event is dropped.
        fields.AddAll(metrics);
        LogEvent(AnalyticEvents::ProgressionEvent, std::move(fields));
    });
}

void AnalyticsManager::LogErrorEvent(const std::exception_ptr& failure) {
    Log::Guarded([&] { firebaseWrapper.Crashlytics().LogException(failure); });
}

void AnalyticsManager::LogErrorEvent(std::string_view message) {
    Log::Guarded([&] { firebaseWrapper.Crashlytics().Log(std::string(message)); });
}

void AnalyticsManager::SetUserProperty(std::string_view dimensionName, std::string_view value) {
    Log::Guarded([&] { firebaseWrapper.Analytics().SetUserProperty(std::string(dimensionName), std::string(value)); });
}

void AnalyticsManager::SetUserId(const std::string& userId) {
    Log::Guarded([&] {
        firebaseWrapper.Analytics().SetUserId(userId);
        firebaseWrapper.Crashlytics().SetUserId(userId);
    });
}

Task<> AnalyticsManager::SetReady(bool ready) {
    // Waits for the end of the frame's late phase, so subscribers to IsReady run then and not
    // inside the status callback.
    co_await Yield(Phase::LastPostLateUpdate);
    isReady.Set(ready);
}

void AnalyticsManager::LogTenjinEvent(std::string_view eventName, const EventFields& values) {
    // Throws when the field is absent, so the order of the tests below matters: LevelType is
    // looked up only for a completed progression.
    const auto text = [&](std::string_view name) { return values.At(name).ToText(); };
    if (eventName == AnalyticEvents::ProgressionEvent && !values.IsEmpty() &&
        text(AnalyticEvents::ProgressionStatus) == EnumName(ProgressionStatus::Complete) &&
        text(AnalyticEvents::LevelType) == "ClueLevel") {
        // Progressions "3", "7" and "2" give "Complete_3_7_2". With fewer than three, a lookup
        // throws and nothing is sent to Tenjin.
        tenjinWrapper.SendEvent(fmt::format("Complete_{}_{}_{}", text(AnalyticEvents::Progression0),
                                            text(AnalyticEvents::Progression1), text(AnalyticEvents::Progression2)));
    }
}

void AnalyticsManager::ImpressionEvent(const AdImpression& impression) {
    // A missing revenue or lifetime revenue is reported as 0, so both fields are present in every
    // impression.
    backendAnalytics.LogEvent("ad_impression", {{"ad_platform", "ironSource"},
                                                {"ad_source", impression.network},
                                                {"ad_unit_name", impression.instanceName},
                                                {"ad_format", impression.format},
                                                {"currency", "USD"},
                                                {"value", impression.revenue.value_or(0)},
                                                {"custom_lifetime_revenue", impression.lifetimeRevenue.value_or(0)}});
}

} // namespace Com::Pelvanto::Nyra::AnalyticsSystem
