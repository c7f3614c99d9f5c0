#pragma once

#include <string>

namespace Platform {

/// The backend's crash reporting. Nothing here waits or fails.
class ICrashReports {
public:
    virtual ~ICrashReports() = default;

    virtual void SetUserId(const std::string& id) = 0;

    /// Adds a line to those that go with the next report.
    virtual void AddBreadcrumb(const std::string& message) = 0;

    virtual void ReportNonFatal(const std::string& message) = 0;
};

} // namespace Platform
