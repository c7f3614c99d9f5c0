/*
 * Runs the backend's dependency check and publishes its result as a status that others can wait
 * on. The check starts with construction, and the status leaves Waiting when it ends. Success
 * switches on the wrappers; an exception and an unavailable backend are both logged and end in
 * Error.
 */
#include "online/backend/FirebaseWrapper.h"

#include "core/util/PelvantoLogger.h"
#include "online/backend/FirebaseAnalyticsWrapper.h"
#include "online/backend/FirebaseAuthWrapper.h"
#include "online/backend/FirebaseCrashlyticsWrapper.h"
#include "online/backend/FirebaseDatabaseWrapper.h"
#include "online/backend/FirebaseFunctionsWrapper.h"
#include "online/backend/FirebaseRemoteConfigWrapper.h"
#include "platform/services/backend/IBackend.h"

namespace Com::Pelvanto::Nyra::Backend {

FirebaseWrapper::FirebaseWrapper(FirebaseAnalyticsWrapper& analytics, FirebaseCrashlyticsWrapper& crashlytics,
                                 FirebaseFunctionsWrapper& functions, FirebaseRemoteConfigWrapper& remoteConfig,
                                 FirebaseAuthWrapper& auth, FirebaseDatabaseWrapper& database, IBackend& backend)
    : analytics(analytics), crashlytics(crashlytics), functions(functions), remoteConfig(remoteConfig), auth(auth),
      database(database), backend(backend) {
    // Nobody awaits this task, so the status is the only way to learn its outcome. It starts in
    // the body because it uses members that must be initialised first.
    CheckDependencies().Forget();
}

std::string FirebaseWrapper::ProjectId() const {
    // The text stays empty after Error too.
    return status.Value() == FirebaseStatus::Ready ? backend.ProjectId() : std::string();
}

Task<> FirebaseWrapper::CheckDependencies() {
    std::string outcome;
    try {
        const BackendAvailability availability = co_await backend.CheckDependencies();
        if (availability == BackendAvailability::Available) {
            // The wrappers must come before the status, since code waiting for Ready may use them
            // as soon as it is set.
            MakeWrappersReady();
            status.Set(FirebaseStatus::Ready);
            co_return;
        }
        outcome = EnumName(availability);
    } catch (const std::exception& failure) {
        outcome = failure.what();
    }
    PelvantoLogger::LogError(fmt::format("Could not resolve all Firebase dependencies: {}", outcome));
    status.Set(FirebaseStatus::Error);
}

void FirebaseWrapper::MakeWrappersReady() {
    crashlytics.SetFirebaseReady(true);
    analytics.SetFirebaseReady(true);
    functions.SetFirebaseReady(true);
    remoteConfig.SetFirebaseReady(true);
    auth.SetFirebaseReady(true);
    database.SetFirebaseReady(true);
}

} // namespace Com::Pelvanto::Nyra::Backend
