#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"

#include <optional>
#include <string>

namespace Revizidur::FacebookWrapper {

enum class FacebookInitializeStatus { Waiting, Initialized, Failed };

/// The game's only contact with Facebook. Failures yield nothing; only a cancelled wait throws.
class IFacebookWrapper {
public:
    virtual ~IFacebookWrapper() = default;

    /// Leaves Waiting once.
    virtual const Observable<FacebookInitializeStatus>& InitializeStatus() const = 0;

    virtual bool IsLoggedIn() const = 0;
    virtual Task<FacebookInitializeStatus> AwaitFacebookInitialization(CancellationToken cancellationToken = {}) = 0;

    /// Yields the access token, showing the log-in screen only when there is none yet.
    virtual Task<std::optional<std::string>> FacebookLogInAsync() = 0;

    virtual void FacebookLogOut() = 0;
    virtual std::optional<std::string> GetAccessToken() const = 0;
    virtual Task<std::optional<std::string>> GetDisplayName() = 0;
    virtual Task<std::optional<std::string>> GetEmail() = 0;
};

} // namespace Revizidur::FacebookWrapper
