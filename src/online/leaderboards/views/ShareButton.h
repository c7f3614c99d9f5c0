/*
 * Declares a button that shares the player's place on a leaderboard. Its visibility comes from the
 * Facebook login state, and the texts it shares come from a LeaderboardPlayerView.
 */
#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Enum.h"
#include "platform/inject/Service.h"
#include "platform/scene/Component.h"

namespace Revizidur::LanguageSystem {
class ILanguageController;
}

namespace Com::Pelvanto::Nyra::LiveSystem {
class PlxManager;
}

namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard {
class LeaderboardPlayerView;
}

namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard::Login {

// Selects the helper that Share calls. That switch has no default, so a new value needs a case of
// its own there.
enum class ShareType { Story, DailyChallenge, WeeklyBest };
NYRA_ENUM(ShareType, Story, DailyChallenge, WeeklyBest)

/// Beside a leaderboard, lets a player who is logged in to Facebook share their place.
class ShareButton final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    // Reads the login state once. The button does not watch it, so this has to run again after a
    // log-in or log-out.
    void Refresh();

private:
    void OnEnable() override { Refresh(); }
    void Share();

    Ref<Node> button;
    Ref<LeaderboardPlayerView> leaderboardPlayerView;
    ShareType shareType = ShareType::Story;
    Service<Revizidur::LanguageSystem::ILanguageController> languageController;
    Service<LiveSystem::PlxManager> plxManager;
};

} // namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard::Login
