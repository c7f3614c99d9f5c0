#pragma once

#include "platform/async/Enum.h"
#include "platform/async/Task.h"

#include <string>

namespace Platform {

enum class BackendAvailability { Available, UnavailableDisabled, UnavailableOther };
NYRA_ENUM(BackendAvailability, Available, UnavailableDisabled, UnavailableOther)

/// The application's connection to the mobile backend, whose services are the other interfaces of this folder.
class IBackend {
public:
    virtual ~IBackend() = default;

    /// Checks that this device can use the backend. Needs no network, and resumes on the main loop.
    virtual Task<BackendAvailability> CheckDependencies() = 0;

    virtual std::string ProjectId() const = 0;
};

} // namespace Platform
