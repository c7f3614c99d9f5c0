#pragma once

#include "platform/async/Task.h"

#include <optional>
#include <string>

namespace Platform {

struct BackendUser {
    std::string id;
    bool isValid = true;
};

/// The backend's own sign-in. A session lasts over restarts. The tasks throw ServiceError.
class IBackendAuth {
public:
    virtual ~IBackendAuth() = default;

    virtual std::optional<BackendUser> CurrentUser() const = 0;
    virtual Task<BackendUser> SignInWithCustomToken(std::string token) = 0;
    virtual Task<BackendUser> SignInWithEmail(std::string email, std::string password) = 0;
    virtual Task<BackendUser> CreateUserWithEmail(std::string email, std::string password) = 0;
};

} // namespace Platform
