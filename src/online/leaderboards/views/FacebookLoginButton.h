#pragma once

#include "core/util/Prelude.h"
#include "platform/inject/Service.h"
#include "platform/scene/ActionEvent.h"
#include "platform/scene/Component.h"

namespace Com::Pelvanto::Nyra::LiveSystem {
class ConnectionManager;
class PlxManager;
} // namespace Com::Pelvanto::Nyra::LiveSystem

namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard {
class BaseLeaderboardPanel;
class LeaderboardPlayerView;
} // namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard

namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard::Login {

/// Beside a leaderboard, invites a player who is not logged in to Facebook, and reloads the leaderboard afterwards.
class FacebookLoginButton final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    void OnEnable() override;
    void LoginClick();
    void OnLoginComplete();

    Ref<Node> button;
    Ref<BaseLeaderboardPanel> leaderboardPanel;
    Ref<LeaderboardPlayerView> leaderboardPlayerView;
    ActionEvent onLogin;
    Service<LiveSystem::PlxManager> plxManager;
    Service<LiveSystem::ConnectionManager> connectionManager;
};

} // namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard::Login
