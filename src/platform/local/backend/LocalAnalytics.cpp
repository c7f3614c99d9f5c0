#include "platform/local/backend/LocalAnalytics.h"

namespace Platform {

void LocalAnalytics::LogEvent(const std::string& event, const std::vector<AnalyticsParameter>& parameters) {
    Json args = Json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        std::visit([&](const auto& value) { args[parameter.name] = value; }, parameter.value);
    }
    switchboard.Record(ServiceNames::Analytics, event, std::move(args));
}

void LocalAnalytics::SetUserProperty(const std::string& property, const std::string& value) {
    Record("SetUserProperty", {{"name", property}, {"value", value}});
}

void LocalAnalytics::SetConsent(ConsentKind kind, bool granted) {
    Record("SetConsent", {{"kind", EnumName(kind)}, {"granted", granted}});
}

} // namespace Platform
