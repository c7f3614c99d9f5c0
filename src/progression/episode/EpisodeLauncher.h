#pragma once

#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "progression/clues/ISecretObjectFoundHolder.h"
#include "progression/models/LevelModel.h"

namespace Revizidur::AdSystem {
class IAdController;
}
namespace Revizidur::PopupSystem {
class IPopupController;
}
namespace Com::Pelvanto::Nyra::AnalyticsSystem {
class AnalyticsManager;
class EventFields;
} // namespace Com::Pelvanto::Nyra::AnalyticsSystem
namespace Com::Pelvanto::Nyra::Dashboard::Prompt {
class NotificationPromptManager;
}
namespace Com::Pelvanto::Nyra::Economy {
class EnergySystem;
}
namespace Com::Pelvanto::Nyra::LevelSystem {
class ILevelSystemController;
}
namespace Com::Pelvanto::Nyra::Manager {
class GameManager;
}
namespace Com::Pelvanto::Nyra::MiniGame {
class MiniGameManager;
}
namespace Com::Pelvanto::Nyra::TopBar {
class TopCanvas;
}
namespace Com::Pelvanto::Nyra::UI::Animation {
class BaseTweener;
}
namespace Com::Pelvanto::Nyra::Util::DownloadHelper {
class StoryAssetDownloader;
}

namespace Com::Pelvanto::Nyra::StoryScreens {

/// The road from Play into a level or a mini-game: it fetches the episode, takes the energy or offers a video in its
/// place, and hands over. However often it is asked meanwhile, the player pays once.
class EpisodeLauncher final : public Owner {
public:
    struct Request {
        LevelSystem::LevelModel level;
        /// Started, or collected, in place of the level.
        std::optional<LevelSystem::MiniGameModel> miniGame;
        Ref<ISecretObjectFoundHolder> holder;
        /// Where the energy flies to, and what it then plays.
        Ref<Node> energyTarget;
        Ref<UI::Animation::BaseTweener> energyAnimator;

        int EnergyCost() const;
    };

    void Inject(Container& services);

    void Play(Request newRequest);
    /// Drops a start that has not been paid for.
    void Cancel() { unpaid.Reset(); }

private:
    void PlayGame();
    bool IsOutOfDate() const;
    AnalyticsSystem::EventFields FailReason(std::string_view reason) const;
    std::function<void()> RefreshAction() const;
    Task<> FlyEnergyAndStart(int energyPaid);
    void Start(int energyPaid) const;
    void ShowNoEnergyWarning();
    void PlayAd();
    void OnRewarded() const;

    Service<Manager::GameManager> gameManager;
    Service<AnalyticsSystem::AnalyticsManager> analyticsManager;
    Service<Revizidur::PopupSystem::IPopupController> popupController;
    Service<LevelSystem::ILevelSystemController> levelSystemController;
    Service<Util::DownloadHelper::StoryAssetDownloader> storyAssetDownloader;
    Service<Revizidur::AdSystem::IAdController> adController;
    Service<Economy::EnergySystem> energySystem;
    Service<MiniGame::MiniGameManager> miniGameManager;
    Service<TopBar::TopCanvas> topCanvas;
    Service<Dashboard::Prompt::NotificationPromptManager> notificationPromptManager;

    Request request;
    Lifetime unpaid;
    Lifetime video;
    Task<> energyFlight;
};

} // namespace Com::Pelvanto::Nyra::StoryScreens
