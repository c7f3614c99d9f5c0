#pragma once

#include "platform/async/Enum.h"
#include "platform/async/Task.h"

#include <chrono>
#include <map>
#include <string>

namespace Platform {

enum class FetchStatus { Success, Failure };
NYRA_ENUM(FetchStatus, Success, Failure)

/// Texts by key that can be changed without a release. Fetched values are not served until they are activated;
/// activated values last over restarts.
class IRemoteConfig {
public:
    using Values = std::map<std::string, std::string>;

    struct Settings {
        std::chrono::milliseconds minimumFetchInterval{};
        /// Zero leaves the time limit to the service.
        std::chrono::milliseconds fetchTimeout{};
    };

    virtual ~IRemoteConfig() = default;

    virtual std::chrono::milliseconds DefaultCacheExpiration() const = 0;
    virtual Task<> Configure(Settings settings) = 0;
    virtual Task<> SetDefaults(Values defaults) = 0;

    /// Asks the server, unless the last fetch is younger than `cacheExpiration`. Throws ServiceError when the server
    /// cannot be reached, and yields Failure when it refuses.
    virtual Task<FetchStatus> Fetch(std::chrono::milliseconds cacheExpiration) = 0;

    virtual Task<> Activate() = 0;

    /// The activated value, else the default, else an empty text.
    virtual std::string Value(const std::string& key) const = 0;
};

} // namespace Platform
