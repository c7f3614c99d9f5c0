#pragma once

#include "core/flow/DashboardOpenStatus.h"
#include "core/util/ProjectConstants.h"
#include "minigames/MiniGameData.h"
#include "platform/async/Task.h"
#include "progression/models/MiniGameModel.h"

namespace Revizidur::AssetSystem {
class IAssetLoader;
}
namespace Revizidur::LanguageSystem {
class ILanguageController;
}
namespace Revizidur::NotificationSystem {
class ILocalNotificationController;
}
namespace Revizidur::PopupSystem {
class IPopupController;
}
namespace Com::Pelvanto::Nyra::AnalyticsSystem {
class AnalyticsManager;
enum class ProgressionStatus;
} // namespace Com::Pelvanto::Nyra::AnalyticsSystem
namespace Com::Pelvanto::Nyra::Economy {
class CurrencyHelper;
}
namespace Com::Pelvanto::Nyra::LevelSystem {
class ILevelSystemController;
}
namespace Com::Pelvanto::Nyra::Manager {
class GameManager;
}

namespace Com::Pelvanto::Nyra::MiniGame {

/// Hosts the clue mini-games: it leads into a game's scene, follows MiniGameData, records the win and leads home. The
/// timed analysis has no scene; it is only started and collected here.
class MiniGameManager final : public Owner {
public:
    MiniGameManager(LevelSystem::ILevelSystemController& levelSystemController,
                    Revizidur::PopupSystem::IPopupController& popupController, Manager::GameManager& gameManager,
                    Revizidur::AssetSystem::IAssetLoader& assetLoader,
                    Revizidur::LanguageSystem::ILanguageController& languageController,
                    Revizidur::NotificationSystem::ILocalNotificationController& localNotificationController,
                    AnalyticsSystem::AnalyticsManager& analyticsManager, Economy::CurrencyHelper& currencyHelper);

    /// Starts a game that has been paid for; one that cannot start warns and gives `energyPaid` back. `refresh` is
    /// called when an analysis has begun and its dialog has ended. Guard it.
    void PlayMiniGame(const LevelSystem::MiniGameModel& model, std::function<void()> refresh,
                      int energyPaid = Util::Constants::ProjectConstants::MiniGameEnergySpend);

    /// Collects a finished analysis, and calls `refresh` when its dialog has ended. Guard it.
    void CompleteSendAnalysis(LevelSystem::MiniGameModel model, std::function<void()> refresh);

private:
    Task<> PlayScene(LevelSystem::MiniGameModel model, int energyPaid);
    Task<> StartMiniGameSequence(std::string title);
    void PlaySendAnalysis(LevelSystem::MiniGameModel model, std::function<void()> refresh);
    void SetNotification(int seconds);
    void GiveUp(const std::exception_ptr& failure, int energyPaid);

    void OnMiniGameStateChanged(MiniGameState state);
    Task<> OpenPausePopup();
    void RecordCompletion();
    Task<> EndMiniGameSequence();

    /// Ends with the dialog; at once when there is none.
    Task<> ShowMiniGameDialog(LevelSystem::DialogType dialogType);
    Task<> ShowDialogAndRefresh(LevelSystem::DialogType dialogType, std::function<void()> refresh);
    void SendAnalyticsEvent(const LevelSystem::MiniGameModel& model, AnalyticsSystem::ProgressionStatus status);

    LevelSystem::ILevelSystemController& levelSystemController;
    Revizidur::PopupSystem::IPopupController& popupController;
    Manager::GameManager& gameManager;
    Revizidur::AssetSystem::IAssetLoader& assetLoader;
    Revizidur::LanguageSystem::ILanguageController& languageController;
    Revizidur::NotificationSystem::ILocalNotificationController& localNotificationController;
    AnalyticsSystem::AnalyticsManager& analyticsManager;
    Economy::CurrencyHelper& currencyHelper;

    MiniGameData data;
    LevelSystem::MiniGameModel activeMiniGameModel;
    Manager::DashboardOpenStatus dashboardOpenStatus = Manager::DashboardOpenStatus::FromGame;
};

} // namespace Com::Pelvanto::Nyra::MiniGame
