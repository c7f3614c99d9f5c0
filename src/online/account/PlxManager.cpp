/*
 * Signs the player in and passes the resulting identity to Firebase, Tenjin, analytics and push
 * notifications. The constructor starts two separate retry loops, one for the social services and
 * one for the account. The account loop tries the cached session first and goes through the
 * sign-in chain only when there is none. After a success the ids go out, the player is named, the
 * leaderboards are set up, and then isInitialized turns true. A restart of connectionCts
 * supersedes the account loop, so the steps check their token after waiting.
 */
#include "online/account/PlxManager.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/analytics/TenjinWrapper.h"
#include "core/util/BackoffFunction.h"
#include "core/util/PelvantoLogger.h"
#include "engagement/notifications/INotificationManager.h"
#include "online/backend/FirebaseUserHelper.h"
#include "online/leaderboards/IPlxLeaderboardController.h"
#include "online/social/IFacebookWrapper.h"
#include "online/social/ISocialServices.h"
#include "platform/services/ServiceError.h"
#include "platform/services/device/IDeviceInfo.h"

namespace Com::Pelvanto::Nyra::LiveSystem {

using namespace AnalyticsSystem;
using namespace Revizidur::Plx;
using namespace Revizidur::SocialServices;
using namespace Util::Backoff;

PlxManager::PlxManager(Auth::IPlxAuthController& plxAuthController,
                       Leaderboard::IPlxLeaderboardController& plxLeaderboardController,
                       ISocialServices& socialServices, Revizidur::FacebookWrapper::IFacebookWrapper& facebookWrapper,
                       Revizidur::NotificationSystem::INotificationManager& notificationManager,
                       AnalyticsManager& analyticsManager, Backend::FirebaseUserHelper& firebaseUserHelper,
                       TenjinWrapperSystem::TenjinWrapper& tenjinWrapper, IDeviceInfo& device)
    : plxAuthController(plxAuthController), plxLeaderboardController(plxLeaderboardController),
      socialServices(socialServices), facebookWrapper(facebookWrapper),
      push(notificationManager.PushNotificationController()), analyticsManager(analyticsManager),
      firebaseUserHelper(firebaseUserHelper), tenjinWrapper(tenjinWrapper), device(device) {
    // The default token keeps this loop apart from connectionCts, so a later InternetCheck
    // restarts only the account's sign-in.
    BackoffFunction::TryConnect([this](CancellationToken token) { return SocialServiceSignIn(std::move(token)); }, {})
        .OwnedBy(*this);
    InternetCheck();
}

bool PlxManager::IsFacebookLoggedIn() const {
    const auto player = plxAuthController.PlayerInfo();
    return player && !player->facebookId.empty() && facebookWrapper.IsLoggedIn();
}

bool PlxManager::IsSocialServicesLoggedIn() const {
    const auto player = plxAuthController.PlayerInfo();
    return player && !player->playGamesId.empty() &&
           socialServices.AuthStatus().Value() == SocialAuthStatus::Authenticated;
}

void PlxManager::InternetCheck() {
    // Restarting the source makes an earlier round's token stale, and that round stops at its next
    // check instead of competing with this one.
    BackoffFunction::TryConnect([this](CancellationToken token) { return CheckSignIn(std::move(token)); },
                                connectionCts.Restart())
        .OwnedBy(*this);
}

void PlxManager::SetUserIds() {
    // The order matters under the guard, because an exception from one call skips the calls after
    // it.
    Log::Guarded([this] {
        const std::string id = plxAuthController.PlayerId().value_or(device.UniqueId());
        firebaseUserHelper.Auth(id);
        tenjinWrapper.SetUserId(id);
        analyticsManager.SetUserId(id);
        push.SetUserId(id);
        // Detached, because it waits for Facebook and push requests that must not hold up the
        // sign-in.
        SetUserAliases().Forget();
    });
}

Task<> PlxManager::SetPlayerName(CancellationToken cancellationToken) {
    try {
        std::string name;
        if (IsFacebookLoggedIn()) {
            name = (co_await facebookWrapper.GetDisplayName()).value_or("");
        } else if (IsSocialServicesLoggedIn()) {
            name = socialServices.DisplayName();
        }
        // The token is read again here because the round may have been superseded while Facebook
        // was answering. An empty name leaves the account's own name as it is.
        if (!name.empty() && !cancellationToken.IsCancelled()) {
            co_await plxAuthController.SetDisplayName(name);
        }
    } catch (...) {
        PelvantoLogger::LogException(std::current_exception());
    }
}

Task<> PlxManager::ForeRelink() {
    if (const Auth::Failure failure = co_await plxAuthController.LinkWithSocialServices(socialServices, true)) {
        PelvantoLogger::LogWarning("Exception: " + MessageOf(failure));
    }
}

Task<bool> PlxManager::SocialServiceSignIn(CancellationToken token) {
    // co_await binds tighter than ==, so the awaited status is what gets compared.
    co_return co_await socialServices.Authenticate(std::move(token)) == SocialAuthStatus::Authenticated;
}

Task<bool> PlxManager::CheckSignIn(CancellationToken token) {
    // A Failure tests true when the flow went wrong, so !failure below means success.
    Auth::Failure failure = co_await plxAuthController.SignInCachedUserAsync();
    // The account flow does not take this token, so a superseded round can only be stopped after
    // its request, before it publishes any ids.
    token.ThrowIfCancelled();
    if (!failure) {
        co_await ResumeSession(token);
    } else if (ServiceError::Is(failure, ServiceErrorCode::NoActiveSession)) {
        failure = co_await SignIn(token);
    }
    co_return !failure;
}

Task<> PlxManager::ResumeSession(CancellationToken token) {
    co_await facebookWrapper.AwaitFacebookInitialization(token);
    // A device login that the restored account does not carry is dropped. For example, with an
    // empty facebookId and a live Facebook login, IsFacebookLoggedIn is false and the device is
    // logged out.
    if (facebookWrapper.IsLoggedIn() && !IsFacebookLoggedIn()) {
        facebookWrapper.FacebookLogOut();
    }
    // The ids go out before SetUpPlayer, so they do not wait for the naming and the leaderboards.
    SetUserIds();
    co_await SetUpPlayer(token);
    isInitialized.Set(true);
}

Task<Auth::Failure> PlxManager::SignIn(CancellationToken token) {
    // Each step runs only if the one before failed, and failure holds the latest result alone. If
    // Facebook fails and the social services succeed, it is overwritten with success and the
    // anonymous step is skipped. If all three fail, the anonymous step's error is what gets logged
    // and returned.
    Auth::Failure failure = co_await plxAuthController.SignInWithFacebookAsync(facebookWrapper);
    token.ThrowIfCancelled();
    if (failure) {
        failure = co_await plxAuthController.SignInWithSocialServices(socialServices);
        token.ThrowIfCancelled();
    }
    if (failure) {
        failure = co_await plxAuthController.SignInAnonymously();
        token.ThrowIfCancelled();
    }
    // Runs after a failed chain too; with no player id, the device's id is then handed out.
    SetUserIds();
    if (failure) {
        PelvantoLogger::LogWarning("Exception: " + MessageOf(failure));
    } else {
        co_await SetUpPlayer(token);
    }
    // Set even after a failure, so whoever waits for it can go on, while the returned failure
    // still makes CheckSignIn report false.
    isInitialized.Set(true);
    co_return failure;
}

Task<> PlxManager::SetUpPlayer(CancellationToken token) {
    co_await SetPlayerName(token);
    co_await plxLeaderboardController.InitializeAsync();
    // SetPlayerName swallows its exceptions and returns quietly on cancellation, so this check is
    // what keeps a superseded round from reaching isInitialized in the callers.
    token.ThrowIfCancelled();
}

Task<> PlxManager::SetUserAliases() {
    const auto player = plxAuthController.PlayerInfo();
    if (!player) {
        co_return;
    }
    // plxId records whose identities are being gathered, for the comparison after the waits below.
    Backend::FirebaseDbUser user{.plxId = player->id};
    if (IsFacebookLoggedIn()) {
        user.facebookId = player->facebookId;
        // A missing name or email stays missing in the database record, but reaches analytics as
        // an empty string.
        user.facebookName = co_await facebookWrapper.GetDisplayName();
        user.facebookEmail = co_await facebookWrapper.GetEmail();
        analyticsManager.SetUserProperty(AnalyticEvents::FacebookId, user.facebookId);
        analyticsManager.SetUserProperty(AnalyticEvents::FacebookPlayerName, user.facebookName.value_or(""));
        analyticsManager.SetUserProperty(AnalyticEvents::FacebookEmail, user.facebookEmail.value_or(""));
        co_await SetPushIdentity(std::string(AnalyticEvents::FacebookId), user.facebookId,
                                 std::string(AnalyticEvents::FacebookPlayerName), user.facebookName.value_or(""));
    }
    if (IsSocialServicesLoggedIn()) {
        user.playGamesId = player->playGamesId;
        user.playGamesName = socialServices.DisplayName();
        analyticsManager.SetUserProperty(AnalyticEvents::PlayGameId, user.playGamesId);
        analyticsManager.SetUserProperty(AnalyticEvents::PlayGamePlayerName, user.playGamesName);
        co_await SetPushIdentity(std::string(AnalyticEvents::PlayGameId), user.playGamesId,
                                 std::string(AnalyticEvents::PlayGamePlayerName), user.playGamesName);
    }
    // If the account has changed meanwhile, these identities are not the new one's; its own publication is under way.
    if (plxAuthController.PlayerId() == user.plxId) {
        co_await firebaseUserHelper.InsertOrUpdateUser(std::move(user));
    }
}

// The strings are taken by value so that they live in the coroutine's own frame across the wait.
Task<> PlxManager::SetPushIdentity(std::string aliasLabel, std::string id, std::string nameKey, std::string name) {
    try {
        co_await push.ForceUnlinkUserAlias(aliasLabel, id);
    } catch (const std::exception& failure) {
        // Usually nobody holds the alias, and then there is nothing to take.
        PelvantoLogger::LogWarning(failure.what());
    }
    // Must follow the unlink, which could otherwise remove the alias just set. It runs after a
    // failed unlink as well.
    push.SetUserAlias(aliasLabel, id);
    push.SetUserTag(nameKey, name);
}

} // namespace Com::Pelvanto::Nyra::LiveSystem
