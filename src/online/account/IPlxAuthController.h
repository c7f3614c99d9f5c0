#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Observable.h"
#include "platform/services/games/IAccounts.h"

namespace Revizidur::FacebookWrapper {
class IFacebookWrapper;
}

namespace Revizidur::SocialServices {
class ISocialServices;
}

namespace Revizidur::Plx::Auth {

enum class PlxAuthStatus { Waiting, Authenticated, Failed };

/// Empty for an operation that succeeded, else what ended it. Test it with ServiceError::Is.
using Failure = std::exception_ptr;

/// The player account's Facebook identity.
class IPlxAuthFacebook {
public:
    virtual ~IPlxAuthFacebook() = default;

    virtual Task<Failure> SignInWithFacebookAsync(FacebookWrapper::IFacebookWrapper& facebookWrapper) = 0;

    /// Without `forceLink`, yields AccountAlreadyLinked when another account holds the identity.
    virtual Task<Failure> LinkWithFacebookAsync(FacebookWrapper::IFacebookWrapper& facebookWrapper,
                                                bool forceLink = false) = 0;

    /// Yields only the backend's failures. Any other, such as being superseded, is thrown.
    virtual Task<Failure> UnlinkWithFacebookAsync() = 0;
};

/// The player account's identity on the platform's own game services.
class IPlxAuthSocialServices {
public:
    virtual ~IPlxAuthSocialServices() = default;

    virtual Task<Failure> SignInWithSocialServices(SocialServices::ISocialServices& socialServices) = 0;
    virtual Task<Failure> LinkWithSocialServices(SocialServices::ISocialServices& socialServices,
                                                 bool forceLink = false) = 0;
};

/// The player account. A sign-in first signs the current player out for good. Starting a sign-in, link or unlink
/// cancels the running one of its kind.
class IPlxAuthController : public IPlxAuthSocialServices, public IPlxAuthFacebook {
public:
    /// Only sign-ins change it, and the end of each one notifies.
    virtual const Observable<PlxAuthStatus>& AuthStatus() const = 0;

    /// Nothing while nobody is signed in.
    virtual std::optional<std::string> PlayerId() const = 0;
    virtual std::optional<PlayerAccount> PlayerInfo() const = 0;

    /// These two throw, with the cause nested.
    virtual Task<> SetDisplayName(std::string playerName) = 0;
    virtual Task<std::string> GetDisplayName() = 0;

    /// Yields NoActiveSession when this device holds no session.
    virtual Task<Failure> SignInCachedUserAsync() = 0;

    virtual Task<Failure> SignInAnonymously() = 0;
    virtual Task<Failure> SignInWithUsernamePassword(std::string username, std::string password) = 0;
    virtual Task<Failure> SignUpWithUsernamePassword(std::string username, std::string password) = 0;
    virtual void SignOut(bool clearCredentials = false) = 0;
};

} // namespace Revizidur::Plx::Auth
