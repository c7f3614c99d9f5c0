#pragma once

#include "core/util/Prelude.h"
#include "platform/services/backend/ICrashReports.h"

#include <exception>

namespace Com::Pelvanto::Nyra::Backend {

/// Passes errors to the local log and, once the backend is ready, to its crash reports. A user id is held until then.
class FirebaseCrashlyticsWrapper {
public:
    explicit FirebaseCrashlyticsWrapper(ICrashReports& reports) : reports(reports) {}

    void SetFirebaseReady(bool ready);
    void SetUserId(const std::string& identifier);

    /// Leaves a breadcrumb.
    void Log(const std::string& message);

    /// Reports a failure that the game survived.
    void LogException(const std::exception_ptr& exception);

private:
    ICrashReports& reports;
    std::string userId;
    bool isFirebaseReady = false;
};

} // namespace Com::Pelvanto::Nyra::Backend
