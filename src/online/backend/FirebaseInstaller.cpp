/*
 * Registers the backend wrappers and the analytics manager by type, so that the container can
 * supply FirebaseWrapper with the six wrappers its constructor takes. A new wrapper with a
 * readiness flag needs a binding here and a call in FirebaseWrapper::MakeWrappersReady as well, or
 * its flag stays false.
 */
#include "online/backend/FirebaseInstaller.h"

#include "core/analytics/AnalyticsManager.h"
#include "online/backend/FirebaseAnalyticsWrapper.h"
#include "online/backend/FirebaseAuthWrapper.h"
#include "online/backend/FirebaseCrashlyticsWrapper.h"
#include "online/backend/FirebaseDatabaseWrapper.h"
#include "online/backend/FirebaseFunctionsWrapper.h"
#include "online/backend/FirebaseRemoteConfigWrapper.h"
#include "online/backend/FirebaseWrapper.h"
#include "platform/inject/Container.h"

namespace Com::Pelvanto::Nyra::Backend {

void FirebaseInstaller::Install(Container& container) {
    container.Bind<FirebaseWrapper>();
    container.Bind<AnalyticsSystem::AnalyticsManager>();
    container.Bind<FirebaseAnalyticsWrapper>();
    container.Bind<FirebaseCrashlyticsWrapper>();
    container.Bind<FirebaseFunctionsWrapper>();
    container.Bind<FirebaseRemoteConfigWrapper>();
    container.Bind<FirebaseAuthWrapper>();
    container.Bind<FirebaseDatabaseWrapper>();
}

} // namespace Com::Pelvanto::Nyra::Backend
