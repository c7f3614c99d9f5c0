#pragma once

#include "platform/async/Enum.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Platform {

enum class ConsentKind { AnalyticsStorage, AdStorage, AdUserData, AdPersonalization };
NYRA_ENUM(ConsentKind, AnalyticsStorage, AdStorage, AdUserData, AdPersonalization)

/// One named value of an event, in one of the three kinds that the backend takes.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

/// The backend's event collection. Nothing here waits or fails.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetConsent(ConsentKind kind, bool granted) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
};

} // namespace Platform
