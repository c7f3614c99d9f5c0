#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Observable.h"
#include "platform/async/Task.h"

#include <string>

namespace Platform {
class IBackend;
}

namespace Com::Pelvanto::Nyra::Backend {

class FirebaseAnalyticsWrapper;
class FirebaseAuthWrapper;
class FirebaseCrashlyticsWrapper;
class FirebaseDatabaseWrapper;
class FirebaseFunctionsWrapper;
class FirebaseRemoteConfigWrapper;

enum class FirebaseStatus { Waiting, Ready, Error };

/// Checks once whether the mobile backend can be used, and makes its six wrappers ready if it can.
class FirebaseWrapper final : public Owner {
public:
    FirebaseWrapper(FirebaseAnalyticsWrapper& analytics, FirebaseCrashlyticsWrapper& crashlytics,
                    FirebaseFunctionsWrapper& functions, FirebaseRemoteConfigWrapper& remoteConfig,
                    FirebaseAuthWrapper& auth, FirebaseDatabaseWrapper& database, IBackend& backend);

    /// Leaves Waiting once, on the main loop. Whoever sees Ready finds every wrapper usable.
    const Observable<FirebaseStatus>& Status() const { return status; }

    /// Empty until Ready.
    std::string ProjectId() const;

    FirebaseAnalyticsWrapper& Analytics() const { return analytics; }
    FirebaseCrashlyticsWrapper& Crashlytics() const { return crashlytics; }
    FirebaseFunctionsWrapper& Functions() const { return functions; }
    FirebaseRemoteConfigWrapper& RemoteConfig() const { return remoteConfig; }
    FirebaseAuthWrapper& Auth() const { return auth; }
    FirebaseDatabaseWrapper& Database() const { return database; }

private:
    Task<> CheckDependencies();
    void MakeWrappersReady();

    FirebaseAnalyticsWrapper& analytics;
    FirebaseCrashlyticsWrapper& crashlytics;
    FirebaseFunctionsWrapper& functions;
    FirebaseRemoteConfigWrapper& remoteConfig;
    FirebaseAuthWrapper& auth;
    FirebaseDatabaseWrapper& database;
    IBackend& backend;
    Observable<FirebaseStatus> status{FirebaseStatus::Waiting};
};

} // namespace Com::Pelvanto::Nyra::Backend
