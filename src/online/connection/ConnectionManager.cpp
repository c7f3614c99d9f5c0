/*
 * Runs the Facebook log-in and log-out flows, from the first request to the popup, callback and
 * analytics event that end them. Each log-in step goes through Run, which blocks the screen and
 * turns an exception into the failure popup. LinkFacebook either finishes in FacebookFinalize or,
 * if the identity belongs to another account, opens a dialog whose buttons start a new Run or
 * cancel. The Login value carries the screen name and the callback from step to step.
 */
#include "online/connection/ConnectionManager.h"

#include "core/analytics/AnalyticEvents.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/flow/GameManager.h"
#include "core/util/PelvantoLogger.h"
#include "online/account/IPlxAuthController.h"
#include "online/account/IPlxCoreController.h"
#include "online/account/PlxManager.h"
#include "online/social/IFacebookWrapper.h"
#include "platform/async/Wait.h"
#include "platform/services/ServiceError.h"
#include "ui/popups/warning/WarningProperties.h"

namespace Com::Pelvanto::Nyra::LiveSystem {

using namespace AnalyticsSystem;
using namespace PopupSystem;
using Revizidur::Plx::Auth::Failure;

void ConnectionManager::FacebookLogin(std::string from, std::function<void(bool)> onComplete) {
    // An empty callback is replaced by one that does nothing, so the later steps can call it
    // without a test.
    Run(&ConnectionManager::LinkFacebook, {std::move(from), onComplete ? std::move(onComplete) : [](bool) {}}).Forget();
}

void ConnectionManager::FacebookLogout(const std::function<void()>& onComplete) {
    const auto confirmed = Guard([this, onComplete] { FacebookLogoutConfirmed(onComplete).Forget(); });
    OpenWarning(popupController,
                {.reason = "Facebook logout confirm.",
                 .titleTag = "confirmFacebookLogoutTitle",
                 .descriptionTag = "confirmFacebookLogoutDescription",
                 .buttons = {{.buttonType = WarningButtonType::Green, .action = confirmed, .tag = "yes"},
                             {.buttonType = WarningButtonType::Orange, .action = onComplete, .tag = "no"}}})
        .Forget();
}

Task<> ConnectionManager::Run(Step step, Login login) {
    // Held until the coroutine ends, so the screen is released on success and on failure alike.
    const Finally blocked = BlockScreen();
    try {
        co_await (this->*step)(login);
    } catch (const std::exception& failure) {
        PelvantoLogger::LogWarning(failure.what());
        OpenFacebookFailedPopup(login, failure.what());
    }
}

Finally ConnectionManager::BlockScreen() {
    const auto block = Guard([this](bool blocked) {
        gameManager.BlockAllClick().Set(blocked);
        gameManager.ShowSmallLoading().Set(blocked);
    });
    block(true);
    // The caller has to keep the returned object: its destruction clears both flags, and
    // discarding it at once would unblock the screen at once.
    return Finally([block] { block(false); });
}

Task<> ConnectionManager::LinkFacebook(Login login) {
    // No token and an empty token are treated alike.
    if ((co_await facebookWrapper.FacebookLogInAsync()).value_or("").empty()) {
        throw std::runtime_error("Facebook login failed: empty token.");
    }
    // Waiting for failure as well keeps a failed start from leaving the player behind the spinner
    // for good.
    co_await WaitUntil([this] { return plxCoreController.IsInitialized().Value() || plxCoreController.HasFailed(); });
    if (plxCoreController.HasFailed()) {
        throw std::runtime_error("Facebook login failed: the game services did not start.");
    }

    const Failure failure = co_await plxAuthController.LinkWithFacebookAsync(facebookWrapper);
    // This one failure is a question for the player, not an error. The dialog is not awaited, so
    // Run ends and frees the screen for its buttons; the log-in stays open, with neither callback
    // nor event yet.
    if (ServiceError::Is(failure, ServiceErrorCode::AccountAlreadyLinked)) {
        OpenFacebookSelectAccountPopup(login);
    } else if (failure) {
        throw std::runtime_error("Facebook login failed: link exception: " + MessageOf(failure));
    } else {
        co_await FacebookFinalize(login);
    }
}

Task<> ConnectionManager::ForceLinkFacebook(Login login) {
    if (const Failure failure = co_await plxAuthController.LinkWithFacebookAsync(facebookWrapper, true)) {
        throw std::runtime_error("Facebook login failed: force link exception: " + MessageOf(failure));
    }
    co_await FacebookFinalize(login);
}

Task<> ConnectionManager::SignInFacebook(Login login) {
    // The call returns its failure instead of throwing, so a result that tests true means the
    // sign-in did not work.
    if (co_await plxAuthController.SignInWithFacebookAsync(facebookWrapper)) {
        // The attempt has signed the old account out.
        plxManager.InternetCheck();
        throw std::runtime_error("Facebook sign in failed: sign in exception");
    }
    co_await plxManager.ForeRelink();
    co_await FacebookFinalize(login);
}

Task<> ConnectionManager::FacebookFinalize(Login login) {
    plxManager.SetUserIds();
    co_await plxManager.SetPlayerName();
    // The spinner goes before the success popup opens, while the click block stays until Run ends.
    gameManager.ShowSmallLoading().Set(false);
    // An exception escaping from the callback would reach the catch in Run and turn a finished
    // log-in into a failed one.
    Log::Guarded([&login] { login.onComplete(true); });
    co_await popupController.OpenTopAsync(PopupConstants::ConnectionSuccessPopup);
    Report(login, "True");
}

// Runs from the dialog's close button, after LinkFacebook has already logged in to Facebook. That
// log-in is undone here, as the identity was not connected to the current account.
void ConnectionManager::CancelFacebook(const Login& login) {
    facebookWrapper.FacebookLogOut();
    login.onComplete(false);
    Report(login, "Cancel");
}

void ConnectionManager::OpenFacebookSelectAccountPopup(const Login& login) {
    // The login is captured by copy because the buttons are pressed after this function has
    // returned. Each choice starts its own Run, which blocks the screen again.
    const auto goOn = [&](Step step) { return Guard([this, step, login] { Run(step, login).Forget(); }); };
    OpenWarning(popupController, {.reason = "Account already linked. Select account to continue.",
                                  .titleTag = "accountAlreadyLinkedTitle",
                                  .descriptionTag = "accountAlreadyLinkedDescription",
                                  .buttons = {{.buttonType = WarningButtonType::Green,
                                               .action = goOn(&ConnectionManager::ForceLinkFacebook),
                                               .tag = "useCurrent"},
                                              {.buttonType = WarningButtonType::Green,
                                               .action = goOn(&ConnectionManager::SignInFacebook),
                                               .tag = "useOther"},
                                              {.buttonType = WarningButtonType::Close,
                                               .action = Guard([this, login] { CancelFacebook(login); })}}})
        .Forget();
}

void ConnectionManager::OpenFacebookFailedPopup(const Login& login, const std::string& reason) {
    // The popup is not awaited, so the callback and the event do not wait for the player to close
    // it.
    OpenWarning(popupController, WarningProperties::Information("noAuthTitle", "facebookLoginFailedDescription",
                                                                "Facebook login failed. Reason: " + reason))
        .Forget();
    login.onComplete(false);
    Report(login, "False", reason);
}

void ConnectionManager::Report(const Login& login, std::string_view outcome, std::optional<std::string> reason) {
    EventFields fields{{AnalyticEvents::Popup, login.from}, {AnalyticEvents::BoolValue, outcome}};
    // Only the "False" outcome brings a reason; "True" and "Cancel" are sent without the field.
    if (reason) {
        fields.Set(AnalyticEvents::Reason, *reason);
    }
    analyticsManager.LogEvent(AnalyticEvents::FacebookLogin, std::move(fields));
}

Task<> ConnectionManager::FacebookLogoutConfirmed(std::function<void()> onComplete) {
    const Finally blocked = BlockScreen();
    facebookWrapper.FacebookLogOut();
    // An unlink that fails still counts as a log-out.
    co_await plxAuthController.UnlinkWithFacebookAsync();
    co_await plxManager.SetPlayerName();
    // Unlike the log-in callback, this one is not replaced when empty, hence the test. It runs
    // while the screen is still blocked.
    if (onComplete) {
        onComplete();
    }
    analyticsManager.LogEvent(AnalyticEvents::FacebookLogout);
}

} // namespace Com::Pelvanto::Nyra::LiveSystem
