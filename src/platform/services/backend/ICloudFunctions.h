#pragma once

#include "platform/async/Task.h"
#include "platform/storage/Json.h"

#include <string>

namespace Platform {

/// The backend's callable functions.
class ICloudFunctions {
public:
    virtual ~ICloudFunctions() = default;

    /// Yields what the function returned. Throws ServiceError.
    virtual Task<Json> Call(std::string name, Json request) = 0;
};

} // namespace Platform
