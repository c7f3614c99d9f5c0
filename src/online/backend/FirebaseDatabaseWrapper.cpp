/*
 * Forwards JSON writes to the realtime database. A write attempted before readiness fails with
 * Unavailable and is not queued, so its caller must repeat it.
 */
#include "online/backend/FirebaseDatabaseWrapper.h"

#include "platform/services/ServiceError.h"

namespace Com::Pelvanto::Nyra::Backend {

Task<> FirebaseDatabaseWrapper::SetRawJsonValueAsync(std::string path, std::string key, std::string json) {
    if (!isFirebaseReady) {
        throw ServiceError(ServiceErrorCode::Unavailable, "Firebase is not ready.");
    }
    co_await firebaseDatabase.SetRawJson(std::move(path), std::move(key), std::move(json));
}

} // namespace Com::Pelvanto::Nyra::Backend
