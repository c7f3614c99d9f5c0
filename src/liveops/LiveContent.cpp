/*
 * Forwards a function name to the backend's cloud functions with the build's version as the one
 * argument, so the server can tell which build asks.
 */
#include "liveops/LiveContent.h"

#include "BuildSettings.h"
#include "online/backend/FirebaseFunctionsWrapper.h"
#include "online/backend/FirebaseWrapper.h"

namespace Com::Pelvanto::Nyra::LiveSystem::LiveContent {

Task<std::optional<Json>> Request(Backend::FirebaseWrapper& firebaseWrapper, std::string function) {
    return firebaseWrapper.Functions().CallFunction(std::move(function), {{"version", BuildSettings::Version}});
}

} // namespace Com::Pelvanto::Nyra::LiveSystem::LiveContent
