#pragma once

#include "platform/async/Enum.h"

#include <stdexcept>
#include <string>

namespace Platform {

enum class ServiceErrorCode {
    Unavailable,
    Offline,
    TimedOut,
    Cancelled,
    NotFound,
    InvalidArgument,
    AlreadyExists,
    Unauthenticated,
    PermissionDenied,
    InvalidToken,
    NoActiveSession,
    AccountAlreadyLinked
};
NYRA_ENUM(ServiceErrorCode, Unavailable, Offline, TimedOut, Cancelled, NotFound, InvalidArgument, AlreadyExists,
          Unauthenticated, PermissionDenied, InvalidToken, NoActiveSession, AccountAlreadyLinked)

/// A request that an outside service refused or could not answer. The message never holds a secret.
class ServiceError final : public std::runtime_error {
public:
    ServiceError(ServiceErrorCode code, const std::string& message) : std::runtime_error(message), code(code) {}

    ServiceErrorCode Code() const { return code; }

    /// Whether `failure` is a ServiceError with that code. Safe on an empty pointer.
    static bool Is(const std::exception_ptr& failure, ServiceErrorCode code);

private:
    ServiceErrorCode code;
};

/// What `failure` says. Safe on an empty pointer.
std::string MessageOf(const std::exception_ptr& failure);

} // namespace Platform
