#pragma once

#include <string>

namespace Platform {

/// What is known of the device that the game runs on.
class IDeviceInfo {
public:
    virtual ~IDeviceInfo() = default;

    /// The same in every run on this device.
    virtual std::string UniqueId() const = 0;
};

} // namespace Platform
