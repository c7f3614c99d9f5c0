/*
 * Shows a log-in button to players without a Facebook login and hides it for the rest. A click
 * hands the log-in to the connection manager, whose callback reads the login state again. Once
 * that says logged in, the leaderboard reloads, then the player's name, and onLogin fires last.
 */
#include "online/leaderboards/views/FacebookLoginButton.h"

#include "online/account/PlxManager.h"
#include "online/connection/ConnectionManager.h"
#include "online/leaderboards/views/BaseLeaderboardPanel.h"
#include "online/leaderboards/views/LeaderboardPlayerView.h"
#include "platform/inject/Container.h"
#include "platform/scene/Fields.h"
#include "ui/popups/PopupConstants.h"

namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard::Login {

NYRA_COMPONENT(FacebookLoginButton)

void FacebookLoginButton::Describe(Fields& fields) {
    fields.Required("button", button);
    fields.Required("leaderboardPanel", leaderboardPanel);
    fields.Optional("leaderboardPlayerView", leaderboardPlayerView);
    fields.Optional("onLogin", onLogin);
    fields.Action("LoginClick", [this] { LoginClick(); });
}

void FacebookLoginButton::Inject(Container& services) {
    services.Fill(plxManager, connectionManager);
}

void FacebookLoginButton::OnEnable() {
    button->SetActive(!plxManager->IsFacebookLoggedIn());
}

void FacebookLoginButton::LoginClick() {
    connectionManager->FacebookLogin(PopupSystem::PopupConstants::LevelFinishedPopup,
                                     Guard([this](bool) { OnLoginComplete(); }));
}

// The callback's bool is dropped in favour of plxManager's own answer, the same source OnEnable
// uses, so the button and the refresh cannot disagree.
void FacebookLoginButton::OnLoginComplete() {
    const bool isLoggedIn = plxManager->IsFacebookLoggedIn();
    button->SetActive(!isLoggedIn);
    if (!isLoggedIn) {
        return;
    }
    leaderboardPanel->Refresh();
    // Describe makes this view optional, so a panel may come without one.
    if (leaderboardPlayerView) {
        leaderboardPlayerView->RefreshName();
    }
    onLogin.Invoke();
}

} // namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard::Login
