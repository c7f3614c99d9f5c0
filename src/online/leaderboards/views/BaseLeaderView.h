#pragma once

#include "core/util/Prelude.h"
#include "platform/inject/Service.h"
#include "platform/scene/Component.h"

namespace Platform {
class Label;
}

namespace Revizidur::AssetSystem {
class IAssetDownloader;
class IAssetLoader;
} // namespace Revizidur::AssetSystem

namespace Revizidur::LanguageSystem {
class ILanguageController;
}

namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard {

class LeaderboardPanel;
class LeaderboardPlayerView;

/// The base of a page that shows a leaderboard, the player's standing on it, and the time until it closes.
class BaseLeaderView : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

protected:
    void OnTimer(std::int64_t millisecondsLeft);
    void OnTimer(float secondsLeft);
    void DisposeTimer() { timer.Reset(); }

    Ref<Label> timeText;
    Ref<LeaderboardPanel> leaderboardPanel;
    Ref<LeaderboardPlayerView> leaderboardPlayerView;
    Service<Revizidur::LanguageSystem::ILanguageController> languageController;
    Service<Revizidur::AssetSystem::IAssetLoader> assetLoader;
    Service<Revizidur::AssetSystem::IAssetDownloader> assetDownloader;
    /// Subscribe the countdown with this, after DisposeTimer.
    Lifetime timer;
};

} // namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard
