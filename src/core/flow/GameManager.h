#pragma once

#include "content/assets/KeptContent.h"
#include "core/flow/DashboardOpenStatus.h"
#include "platform/async/DateTime.h"
#include "platform/async/Finally.h"
#include "platform/async/Observable.h"
#include "platform/async/Task.h"
#include "progression/models/LevelModel.h"
#include "ui/popups/PopupArgs.h"

namespace Revizidur::AudioSystem {
class IMusicController;
}
namespace Revizidur::PopupSystem {
class IPopupController;
}
namespace Com::Pelvanto::Nyra::Economy {
class BoosterSystem;
}
namespace Com::Pelvanto::Nyra::LevelSystem {
class ILevelSystemController;
}
namespace Com::Pelvanto::Nyra::TopBar {
class TopCanvas;
}

namespace Com::Pelvanto::Nyra::Manager {

/// Changes the scenes, and holds the state that several screens share. A scene change raises the loading panel and
/// closes every popup; the arriving scene lowers the panel when it is ready. BootGate leads to the first scene.
class GameManager final : public Owner {
public:
    GameManager(Revizidur::AudioSystem::IMusicController& musicController,
                Revizidur::PopupSystem::IPopupController& popupController,
                LevelSystem::ILevelSystemController& levelSystemController, Economy::BoosterSystem& boosterSystem,
                TopBar::TopCanvas& topCanvas);

    // Scenes.

    /// The template of the home screen.
    static constexpr std::string_view DashboardScene = "Dashboard";

    void OpenDashboard(DashboardOpenStatus status);
    /// Spends the armed boosters and ends when the level's scene has loaded. One that cannot be loaded leads home.
    Task<> Play(LevelSystem::LevelModel levelModel);
    Task<> Play(LevelSystem::DailyChallengeLevelModel challenge);
    /// Closes every popup, hides the top bar and loads that scene. Fails when it cannot be loaded.
    Task<> OpenBareScene(std::string key);
    void ShowIntro();
    void IntroVideoEnd();
    /// Tells the home screen to show the story tab.
    void OpenStory() { processDashboard.Publish(DashboardOpenStatus::OpenStory); }
    const Subject<DashboardOpenStatus>& ProcessDashboard() const { return processDashboard; }

    /// The title card before play. Gives whether it opened.
    Task<bool> ShowTimerPopup(std::string type, std::function<void()> onCompleted,
                              Revizidur::PopupSystem::PopupArgs additionalValues = {});

    // The overlay.

    /// A flag, not a count. A popup uses its own BlockClicks, which gives it back.
    Observable<bool>& BlockAllClick() { return blockAllClick; }
    Observable<bool>& ShowSmallLoading() { return showSmallLoading; }
    Observable<bool>& ShowLoading() { return showLoading; }
    /// The tag that the loading panel shows in place of "loading", or empty.
    const Observable<std::string>& LoadingError() const { return loadingError; }
    void BlockTopCanvasClick(bool block);

    /// Sets the time scale until the hold is given back. The newest hold counts, and with none left the scale is 1.
    Finally HoldTimeScale(float scale = 0);

    // What the player has selected.

    const Observable<int>& ActiveStory() const { return activeStory; }
    const Observable<int>& ActiveMetaBuilding() const { return activeMetaBuilding; }
    const Observable<int>& ActiveMataLevel() const { return activeMataLevel; }
    void SelectStory(int storyId);
    void SelectMetaBuilding(int buildingId);
    void SelectMetaLevel(int levelId) { activeMataLevel.Set(levelId); }
    /// Selects the latest story, building and level.
    void UpdateLastStory();

    // What is being played.

    const std::optional<LevelSystem::LevelModel>& ActiveLevelModel() const { return activeLevelModel; }
    /// Set when the level last started is a daily challenge.
    const std::optional<LevelSystem::DailyChallengeLevelModel>& ActiveChallenge() const { return activeChallenge; }
    int LastPlayedStory() const { return lastPlayedStory; }
    int LastPlayedEpisode() const { return lastPlayedEpisode; }
    void SetLastPlayed(int storyId, int episodeId) {
        lastPlayedStory = storyId;
        lastPlayedEpisode = episodeId;
    }
    /// For when that episode has been completed.
    void ForgetLastPlayedEpisode() { lastPlayedEpisode = -1; }
    /// The picture of the level last played, and the room of the mansion last shown.
    Revizidur::AssetSystem::KeptContent& LastLoadedLevel() { return lastLoadedLevel; }
    const std::string& LastLoadedLevelKey() const { return lastLoadedLevel.Key(); }
    Revizidur::AssetSystem::KeptContent& LastLoadedMetaLevel() { return lastLoadedMetaLevel; }
    const std::string& LastLoadedMetaLevelKey() const { return lastLoadedMetaLevel.Key(); }

    // The start.

    DateTime FirstOpenDate() const { return firstOpenDate; }
    /// Published once, when the progress has been loaded and just before the first scene is.
    const Subject<>& OnPostLoadInitialize() const { return postLoadInitialize; }

private:
    friend class BootGate;

    void SetFirstOpen();
    Task<> ChangeToDashboard(DashboardOpenStatus status, double pause);
    Task<> ChangeToLevel(LevelSystem::LevelModel levelModel);
    Task<> ChangeToIntro();
    Task<> ClearScreen();

    Revizidur::AudioSystem::IMusicController& musicController;
    Revizidur::PopupSystem::IPopupController& popupController;
    LevelSystem::ILevelSystemController& levelSystemController;
    Economy::BoosterSystem& boosterSystem;
    TopBar::TopCanvas& topCanvas;

    Subject<DashboardOpenStatus> processDashboard;
    Subject<> postLoadInitialize;
    Observable<int> activeStory{0};
    Observable<int> activeMetaBuilding{-1};
    Observable<int> activeMataLevel{0};
    Observable<std::string> loadingError;
    Observable<bool> blockAllClick{false};
    Observable<bool> showSmallLoading{false};
    Observable<bool> showLoading{false};
    std::map<int, float> timeScaleHolds;

    std::optional<LevelSystem::LevelModel> activeLevelModel;
    std::optional<LevelSystem::DailyChallengeLevelModel> activeChallenge;
    int lastPlayedStory = 0;
    int lastPlayedEpisode = 0;
    Revizidur::AssetSystem::KeptContent lastLoadedLevel;
    Revizidur::AssetSystem::KeptContent lastLoadedMetaLevel;
    DateTime firstOpenDate;
    /// The intro leads into the very first episode.
    bool firstOpen = false;
};

} // namespace Com::Pelvanto::Nyra::Manager
