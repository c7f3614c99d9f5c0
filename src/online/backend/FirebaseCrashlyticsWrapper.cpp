/*
 * Passes errors to the local log at any time and to the crash reports only when ready. Early
 * messages and exceptions are not replayed later, and of several early user ids just the last one
 * is kept.
 */
#include "online/backend/FirebaseCrashlyticsWrapper.h"

#include "core/util/PelvantoLogger.h"
#include "platform/services/ServiceError.h"

#include <utility>

namespace Com::Pelvanto::Nyra::Backend {

void FirebaseCrashlyticsWrapper::SetFirebaseReady(bool ready) {
    isFirebaseReady = ready;
    if (ready && !userId.empty()) {
        // The flag is already set, so SetUserId forwards the id instead of storing it again.
        SetUserId(std::exchange(userId, {}));
    }
}

void FirebaseCrashlyticsWrapper::SetUserId(const std::string& identifier) {
    if (isFirebaseReady) {
        reports.SetUserId(identifier);
    } else {
        userId = identifier;
    }
}

void FirebaseCrashlyticsWrapper::Log(const std::string& message) {
    if (isFirebaseReady) {
        reports.AddBreadcrumb(message);
    }
    PelvantoLogger::LogWarning(message);
}

void FirebaseCrashlyticsWrapper::LogException(const std::exception_ptr& exception) {
    if (isFirebaseReady) {
        reports.ReportNonFatal(MessageOf(exception));
    }
    PelvantoLogger::LogException(exception);
}

} // namespace Com::Pelvanto::Nyra::Backend
