#pragma once

#include "platform/local/StandIn.h"
#include "platform/services/backend/ICrashReports.h"

namespace Platform {

/// Crash reports that go no further than the call log.
class LocalCrashReports final : public ICrashReports, public StandIn {
public:
    explicit LocalCrashReports(StandInContext& context) : StandIn(context, ServiceNames::CrashReports) {}

    void SetUserId(const std::string& id) override { Record("SetUserId", {{"id", id}}); }
    void AddBreadcrumb(const std::string& message) override { Record("AddBreadcrumb", {{"message", message}}); }
    void ReportNonFatal(const std::string& message) override { Record("ReportNonFatal", {{"message", message}}); }
};

} // namespace Platform
