#include "platform/local/backend/LocalRemoteConfig.h"

#include "platform/async/Wait.h"
#include "platform/services/ServiceError.h"

namespace Platform {

Task<> LocalRemoteConfig::Configure(Settings settings) {
    Record("Configure", {{"minimumFetchInterval", settings.minimumFetchInterval.count()},
                         {"fetchTimeout", settings.fetchTimeout.count()}});
    return NextFrame();
}

Task<> LocalRemoteConfig::SetDefaults(Values values) {
    Record("SetDefaults", values);
    defaults = std::move(values);
    return NextFrame();
}

Task<FetchStatus> LocalRemoteConfig::Fetch(std::chrono::milliseconds cacheExpiration) {
    try {
        co_await Request("Fetch", {{"cacheExpiration", cacheExpiration.count()}});
    } catch (const ServiceError& error) {
        if (error.Code() == ServiceErrorCode::Unavailable) {
            co_return FetchStatus::Failure;
        }
        throw;
    }
    fetched.emplace();
    const Json served = switchboard.Reply(name).value_or(Json::object());
    for (const auto& [key, value] : served.items()) {
        (*fetched)[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    co_return FetchStatus::Success;
}

Task<> LocalRemoteConfig::Activate() {
    Record("Activate");
    if (const auto values = std::exchange(fetched, std::nullopt)) {
        database.Run("DELETE FROM remote_config");
        for (const auto& [key, value] : *values) {
            database.Run("INSERT INTO remote_config VALUES (?, ?)", {key, value});
        }
    }
    return NextFrame();
}

std::string LocalRemoteConfig::Value(const std::string& key) const {
    const auto fallback = defaults.find(key);
    return database.FindText("SELECT value FROM remote_config WHERE name = ?", {key})
        .value_or(fallback == defaults.end() ? "" : fallback->second);
}

} // namespace Platform
