#pragma once

#include "platform/async/Task.h"

#include <string>

namespace Platform {

enum class GameServicesState { Uninitialized, Initializing, Initialized };

/// The core of the game-services backend, which must be up before accounts and leaderboards are used.
class IGameServices {
public:
    virtual ~IGameServices() = default;

    virtual GameServicesState State() const = 0;

    /// Needs no network. Throws ServiceError.
    virtual Task<> Initialize(std::string environment) = 0;
};

} // namespace Platform
