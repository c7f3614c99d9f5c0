#pragma once

#include "platform/local/StandIn.h"
#include "platform/services/backend/IRemoteConfig.h"

namespace Platform {

/// A remote configuration whose server holds the scripted reply, and otherwise nothing. No fetch is ever too soon.
class LocalRemoteConfig final : public IRemoteConfig, public StandIn {
public:
    explicit LocalRemoteConfig(StandInContext& context) : StandIn(context, ServiceNames::RemoteConfig) {}

    std::chrono::milliseconds DefaultCacheExpiration() const override { return {}; }
    Task<> Configure(Settings settings) override;
    Task<> SetDefaults(Values values) override;
    Task<FetchStatus> Fetch(std::chrono::milliseconds cacheExpiration) override;
    Task<> Activate() override;
    std::string Value(const std::string& key) const override;

private:
    Values defaults;
    std::optional<Values> fetched;
};

} // namespace Platform
