#pragma once

#include "platform/async/Subject.h"
#include "platform/async/Task.h"
#include "platform/storage/Json.h"

#include <optional>
#include <string>
#include <vector>

namespace Platform {

/// Facebook's log-in and profile. A log-in lasts over restarts.
class IFacebook {
public:
    virtual ~IFacebook() = default;

    /// Ends when the start has succeeded or failed; IsStarted tells which.
    virtual Task<> Start() = 0;

    virtual bool IsStarted() const = 0;

    /// Publishes false when Facebook's own screens cover the game, and true when they have gone.
    virtual const Subject<bool>& OnGameShown() const = 0;

    virtual void ActivateApp() = 0;

    /// Ends when the player has logged in or given up, or the log-in has failed; AccessToken tells which.
    virtual Task<> LogIn(std::vector<std::string> readPermissions) = 0;

    virtual void LogOut() = 0;

    /// The token of the player who is logged in, if any. Never log it.
    virtual std::optional<std::string> AccessToken() const = 0;

    /// Sends a Graph GET request and yields the fields of its answer. Throws ServiceError.
    virtual Task<Json> Get(std::string query) = 0;
};

} // namespace Platform
