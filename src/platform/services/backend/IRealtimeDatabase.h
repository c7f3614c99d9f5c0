#pragma once

#include "platform/async/Task.h"

#include <string>

namespace Platform {

/// The backend's tree of JSON values.
class IRealtimeDatabase {
public:
    virtual ~IRealtimeDatabase() = default;

    /// Replaces the node `path`/`key` whole, and ends when the backend has confirmed it. Throws ServiceError.
    virtual Task<> SetRawJson(std::string path, std::string key, std::string json) = 0;
};

} // namespace Platform
