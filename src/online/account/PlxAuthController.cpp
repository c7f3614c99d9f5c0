/*
 * Runs the account's sign-ins, links and unlinks, each as a flow handed to the wrapper of its
 * kind. The wrapper renews its cancellation token, waits for the backend's start, runs the flow
 * and checks the token again; what was thrown on the way becomes the returned Failure, with fewer
 * kinds caught for an unlink. Flows for an outside identity first fetch a proof, such as an access
 * token, and then pass it to accounts. Only the sign-in wrapper touches authStatus.
 */
#include "online/account/PlxAuthController.h"

#include "online/account/IPlxCoreController.h"
#include "online/account/PlxUtils.h"
#include "online/social/IFacebookWrapper.h"
#include "online/social/ISocialServices.h"
#include "platform/async/Wait.h"
#include "platform/services/ServiceError.h"

namespace Revizidur::Plx::Auth {

using FacebookWrapper::FacebookInitializeStatus;
using FacebookWrapper::IFacebookWrapper;
using SocialServices::ISocialServices;
using SocialServices::SocialAuthStatus;

std::optional<std::string> PlxAuthController::PlayerId() const {
    // With no player, transform passes the empty optional on.
    return PlayerInfo().transform([](const PlayerAccount& player) { return player.id; });
}

Task<> PlxAuthController::SetDisplayName(std::string playerName) {
    try {
        const std::string current = PlxUtils::ValidatePlayerNameFromPlx(co_await accounts.GetPlayerName());
        const std::string wanted = PlxUtils::ValidatePlayerNameFromService(std::move(playerName));
        // Both names have been through validation, so a difference that validation removes does
        // not cause an update.
        if (wanted != current) {
            co_await accounts.UpdatePlayerName(wanted);
        }
    } catch (...) {
        std::throw_with_nested(std::runtime_error("Update Player Name Error"));
    }
}

Task<std::string> PlxAuthController::GetDisplayName() {
    try {
        co_return PlxUtils::ValidatePlayerNameFromPlx(co_await accounts.GetPlayerName());
    } catch (...) {
        std::throw_with_nested(std::runtime_error("Get Player Name Error"));
    }
}

Task<Failure> PlxAuthController::SignInCachedUserAsync() {
    return SignInCoreWrapper([this](const auto&) {
        // Without this check, a device that holds no session would go on to an anonymous sign-in.
        // The exception reaches the caller as a Failure, because the flow runs inside the
        // wrapper's try block.
        if (!accounts.HasSessionToken()) {
            throw ServiceError(ServiceErrorCode::NoActiveSession, "Session token doesn't exist.");
        }
        return accounts.SignInAnonymously();
    });
}

Task<Failure> PlxAuthController::SignInAnonymously() {
    return SignInCoreWrapper([this](const auto&) { return accounts.SignInAnonymously(); });
}

Task<Failure> PlxAuthController::SignInWithUsernamePassword(std::string username, std::string password) {
    // The name and password are captured by copy, as this function returns its task while the
    // sign-in may still be waiting, and its parameters are gone by then.
    return SignInCoreWrapper([=, this](const auto&) { return accounts.SignInWithPassword(username, password); });
}

Task<Failure> PlxAuthController::SignUpWithUsernamePassword(std::string username, std::string password) {
    return SignInCoreWrapper([=, this](const auto&) { return accounts.SignUpWithPassword(username, password); });
}

Task<Failure> PlxAuthController::SignInWithFacebookAsync(IFacebookWrapper& facebookWrapper) {
    // The wrapper is captured by reference, so it must outlive the returned task. The same holds
    // for the other Facebook and social services flows.
    return SignInCoreWrapper([this, &facebookWrapper](const CancellationToken& token) {
        return SignInWith(IdentityProvider::Facebook, FacebookProof(facebookWrapper), token);
    });
}

Task<Failure> PlxAuthController::LinkWithFacebookAsync(IFacebookWrapper& facebookWrapper, bool forceLink) {
    return LinkCoreWrapper([this, &facebookWrapper, forceLink](const CancellationToken& token) {
        return Link(IdentityProvider::Facebook, FacebookProof(facebookWrapper), forceLink, token);
    });
}

Task<Failure> PlxAuthController::UnlinkWithFacebookAsync() {
    return UnlinkCoreWrapper([this](const auto&) { return accounts.Unlink(IdentityProvider::Facebook); });
}

Task<Failure> PlxAuthController::SignInWithSocialServices(ISocialServices& socialServices) {
    return SignInCoreWrapper([this, &socialServices](const CancellationToken& token) {
        return SignInWith(IdentityProvider::PlayGames, SocialServicesProof(socialServices), token);
    });
}

Task<Failure> PlxAuthController::LinkWithSocialServices(ISocialServices& socialServices, bool forceLink) {
    return LinkCoreWrapper([this, &socialServices, forceLink](const CancellationToken& token) {
        return Link(IdentityProvider::PlayGames, SocialServicesProof(socialServices), forceLink, token);
    });
}

// Signs a player in and reports the outcome twice, through authStatus and as the returned Failure.
// Whatever the flow throws is caught here, so a caller has to look at the result to learn of a
// failure.
Task<Failure> PlxAuthController::SignInCoreWrapper(Flow customMethod) {
    authStatus.Set(PlxAuthStatus::Waiting);
    const CancellationToken token = signInCts.Restart();
    Failure failure;
    try {
        co_await AwaitCoreInitialization();
        // With the former player gone, a player found after the flow must have come from this
        // sign-in.
        if (accounts.Player()) {
            SignOut(true);
        }
        co_await customMethod(token);
        // Some flows ignore the token, so a sign-in that was cancelled during its request is
        // turned into a failure here.
        token.ThrowIfCancelled();
        if (!accounts.Player()) {
            throw std::runtime_error("Auth Failed");
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // The status is published before the caller gets the result, for failures as well as
    // successes.
    ProcessAuthentication(!failure);
    co_return failure;
}

// Works like the sign-in wrapper, but leaves the player and authStatus alone: a failed link does
// not end the session.
Task<Failure> PlxAuthController::LinkCoreWrapper(Flow customMethod) {
    const CancellationToken token = linkCts.Restart();
    try {
        co_await AwaitCoreInitialization();
        co_await customMethod(token);
        token.ThrowIfCancelled();
    } catch (...) {
        co_return std::current_exception();
    }
    co_return nullptr;
}

// Catches only ServiceError, unlike the other two wrappers, so whoever awaits an unlink must be
// ready for an exception as well as a Failure.
Task<Failure> PlxAuthController::UnlinkCoreWrapper(Flow customMethod) {
    const CancellationToken token = unlinkCts.Restart();
    try {
        co_await AwaitCoreInitialization();
        co_await customMethod(token);
        token.ThrowIfCancelled();
    } catch (const ServiceError&) {
        co_return std::current_exception();
    }
    co_return nullptr;
}

Task<> PlxAuthController::AwaitCoreInitialization() {
    // A backend start that has failed does not end this wait, so the token is what allows a
    // waiting operation to be stopped.
    return plxCoreController.AwaitCoreInitialization(coreInitializationCts.Restart());
}

void PlxAuthController::ProcessAuthentication(bool success) {
    authStatus.SetAndNotify(success ? PlxAuthStatus::Authenticated : PlxAuthStatus::Failed);
}

Task<std::string> PlxAuthController::FacebookProof(IFacebookWrapper& facebookWrapper) {
    // The access token is read only after initialization has ended. Being initialized does not
    // mean being logged in, hence the separate check for a missing token.
    const auto status = co_await facebookWrapper.AwaitFacebookInitialization(facebookInitializationCts.Restart());
    if (status == FacebookInitializeStatus::Failed) {
        throw std::runtime_error("Facebook Failed");
    }
    const auto accessToken = facebookWrapper.GetAccessToken();
    if (!accessToken) {
        throw std::runtime_error("Facebook is not logged in");
    }
    co_return *accessToken;
}

Task<std::string> PlxAuthController::SocialServicesProof(ISocialServices& socialServices) {
    // Waits for the status to leave Waiting, whichever way it goes. The model is fetched
    // afterwards and may be missing even if the status is not Failed, so both are tested.
    const auto status = co_await WaitUntilNot(socialServices.AuthStatus(), SocialAuthStatus::Waiting,
                                              socialInitializationCts.Restart());
    const auto model = socialServices.GetAuthModel();
    if (status == SocialAuthStatus::Failed || !model) {
        throw std::runtime_error("Social Services Failed");
    }
    co_return model->authCode;
}

// Takes the token by value, since the coroutine may be suspended for long while it waits for the
// proof.
Task<> PlxAuthController::SignInWith(IdentityProvider provider, Task<std::string> proof, CancellationToken token) {
    const std::string secret = co_await proof;
    // An operation that was cancelled while it fetched its proof stops here, before it sends a
    // request to accounts. A cancellation after this point is noticed by the wrapper, once the
    // request has ended.
    token.ThrowIfCancelled();
    co_await accounts.SignInWith(provider, secret);
}

// Follows the same order as SignInWith: the proof, the token check, then the request. A link that
// has been replaced by a newer one thus stops before it can change the account.
Task<> PlxAuthController::Link(IdentityProvider provider, Task<std::string> proof, bool forceLink,
                               CancellationToken token) {
    const std::string secret = co_await proof;
    token.ThrowIfCancelled();
    co_await accounts.Link(provider, secret, forceLink);
}

} // namespace Revizidur::Plx::Auth
