/*
 * Wraps Facebook's start, log-in and profile reads. The constructor launches Start, which ends by
 * settling initializeStatus, and a log-in waits for that status before it goes on. Being logged in
 * means holding a non-empty access token, so log-in and profile reads both depend on
 * GetAccessToken.
 */
#include "online/social/FacebookWrapper.h"

#include "core/util/FindText.h"
#include "core/util/PelvantoLogger.h"
#include "platform/async/Wait.h"
#include "platform/services/ServiceError.h"
#include "platform/services/social/IFacebook.h"

namespace Revizidur::FacebookWrapper {

FacebookWrapper::FacebookWrapper(IFacebook& facebook) : facebook(facebook) {
    facebook.OnGameShown().Subscribe(*this,
                                     [](bool isGameShown) { FrameLoop::Get().SetTimeScale(isGameShown ? 1 : 0); });
    // Not awaited here; the outcome reaches callers through initializeStatus.
    Start().Forget();
}

Task<FacebookInitializeStatus> FacebookWrapper::AwaitFacebookInitialization(CancellationToken cancellationToken) {
    return WaitUntilNot(initializeStatus, FacebookInitializeStatus::Waiting, std::move(cancellationToken));
}

Task<std::optional<std::string>> FacebookWrapper::FacebookLogInAsync() {
    if (co_await AwaitFacebookInitialization({}) == FacebookInitializeStatus::Failed) {
        co_return std::nullopt;
    }
    if (!IsLoggedIn()) {
        co_await facebook.LogIn({"gaming_profile", "email", "gaming_user_picture"});
    }
    // The token decides the outcome: a log-in screen that closes without granting one yields
    // nullopt.
    co_return GetAccessToken();
}

void FacebookWrapper::FacebookLogOut() {
    facebook.LogOut();
}

std::optional<std::string> FacebookWrapper::GetAccessToken() const {
    const auto token = facebook.AccessToken();
    // An empty token counts as none, or IsLoggedIn would be true for it.
    return token && !token->empty() ? token : std::nullopt;
}

Task<> FacebookWrapper::Start() {
    if (!facebook.IsStarted()) {
        co_await facebook.Start();
    }
    CompleteInitialization(facebook.IsStarted());
}

void FacebookWrapper::CompleteInitialization(bool success) {
    if (success) {
        // Comes before the status changes, so whoever waits for Initialized finds the app already
        // activated.
        facebook.ActivateApp();
    }
    initializeStatus.Set(success ? FacebookInitializeStatus::Initialized : FacebookInitializeStatus::Failed);
}

Task<std::optional<std::string>> FacebookWrapper::ReadProfile(std::string field) {
    if (!IsLoggedIn()) {
        co_return std::nullopt;
    }
    try {
        // The field name is used twice: "email" asks for "/me?fields=email" and is then the key
        // looked up in the answer.
        co_return JsonHelper::FindText(co_await facebook.Get("/me?fields=" + field), field);
    } catch (const ServiceError& error) {
        // The profile is a nicety: the caller goes on without it.
        PelvantoLogger::LogWarning(error.what());
    }
    co_return std::nullopt;
}

} // namespace Revizidur::FacebookWrapper
