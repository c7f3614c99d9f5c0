/*
 * Carries out the scene changes as coroutines and keeps the shared state in step with them. The
 * public calls record what is about to be shown, then a private coroutine clears the popups and
 * the top bar, loads the scene and, for the home screen, publishes the status. Levels and the
 * intro go through OpenBareScene; when that throws, the error is logged and the player is led to
 * the home screen instead. State that the arriving scene may read is set before its load begins.
 */
#include "core/flow/GameManager.h"

#include "content/audio/IMusicController.h"
#include "content/audio/Sounds.h"
#include "core/config/ConfigManager.h"
#include "core/config/PreferencesConstants.h"
#include "core/util/PelvantoLogger.h"
#include "core/util/TimeFormatter.h"
#include "economy/boosters/BoosterSystem.h"
#include "platform/assets/ContentStore.h"
#include "platform/async/ScriptedWaits.h"
#include "platform/async/Wait.h"
#include "progression/ILevelSystemController.h"
#include "ui/popups/PopupConstants.h"
#include "ui/popups/queue/PopupQueueExtension.h"
#include "ui/topbar/TopCanvas.h"

namespace Com::Pelvanto::Nyra::Manager {

using namespace LevelSystem;
using namespace Util::Constants;
using namespace Revizidur::PopupSystem;

namespace {

constexpr double ArrivalPause = 0.1;

std::string SceneOf(GameType type) {
    switch (type) {
    case GameType::Hidden:
    case GameType::Memory:
        return "FindHidden";
    case GameType::Difference:
        return "FindDifference";
    case GameType::FindAll:
        return "FindAll";
    }
    // Reached only by a value outside the enum. ChangeToLevel calls this inside its try block, so
    // such a level leads home like one whose scene fails to load.
    throw std::invalid_argument("The level is of no known kind");
}

} // namespace

GameManager::GameManager(Revizidur::AudioSystem::IMusicController& musicController, IPopupController& popupController,
                         ILevelSystemController& levelSystemController, Economy::BoosterSystem& boosterSystem,
                         TopBar::TopCanvas& topCanvas)
    : musicController(musicController), popupController(popupController), levelSystemController(levelSystemController),
      boosterSystem(boosterSystem), topCanvas(topCanvas) {
    SetFirstOpen();
    showLoading.Changed().Subscribe(*this, [](bool loading) { FrameLoop::Get().SetHurried(loading); });
    levelSystemController.OnStoryCompleted().Subscribe(*this, [this] { activeLevelModel.reset(); });
}

void GameManager::OpenDashboard(DashboardOpenStatus status) {
    showLoading.Set(true);
    // A block left behind by the old scene would otherwise still swallow clicks on the home
    // screen.
    blockAllClick.Set(false);
    ChangeToDashboard(status, ArrivalPause).Forget();
}

Task<> GameManager::Play(LevelModel levelModel) {
    activeChallenge.reset();
    lastPlayedStory = levelModel.storyId;
    lastPlayedEpisode = levelModel.episodeId;
    return ChangeToLevel(std::move(levelModel));
}

// The whole challenge stays in activeChallenge, while ChangeToLevel receives it as a plain
// LevelModel. The last played story and episode are left as they were.
Task<> GameManager::Play(DailyChallengeLevelModel challenge) {
    activeChallenge = std::move(challenge);
    return ChangeToLevel(*activeChallenge);
}

Task<> GameManager::OpenBareScene(std::string key) {
    co_await ClearScreen();
    // Pushed after ClearScreen, whose reset of the top bar would otherwise come on top of it. A
    // failed load takes the layout back and passes the error on, so the caller chooses where to
    // go.
    const auto layout = topCanvas.PushLayout(TopBar::TopCanvasViewLayout::None, true);
    try {
        co_await ContentStore::Get().LoadScene(key);
    } catch (...) {
        topCanvas.PopLayout(layout, true);
        throw;
    }
}

void GameManager::ShowIntro() {
    ChangeToIntro().Forget();
}

void GameManager::IntroVideoEnd() {
    // Reading the flag also clears it, so a later intro in the same run reports FromIntro.
    const bool first = std::exchange(firstOpen, false);
    ChangeToDashboard(first ? DashboardOpenStatus::FirstOpen : DashboardOpenStatus::FromIntro, 0).Forget();
}

Task<bool> GameManager::ShowTimerPopup(std::string type, std::function<void()> onCompleted,
                                       PopupArgs additionalValues) {
    PopupArgs args{{"type", type}, {"onCompleted", onCompleted}};
    args.AddMissing(additionalValues);
    co_return (co_await popupController.OpenAsync(PopupSystem::PopupConstants::TimerPopup, args)).has_value();
}

void GameManager::BlockTopCanvasClick(bool block) {
    topCanvas.BlockTopCanvasClick(block);
}

// Each hold gets the highest number in use plus one, so the last map entry is the newest. Holds of
// 0.5 and then 0 get the numbers 0 and 1: giving back number 1 returns the scale to 0.5, while
// giving back number 0 first leaves it at 0.
Finally GameManager::HoldTimeScale(float scale) {
    const int hold = timeScaleHolds.empty() ? 0 : timeScaleHolds.rbegin()->first + 1;
    timeScaleHolds[hold] = scale;
    FrameLoop::Get().SetTimeScale(scale);
    return Finally(Guard([this, hold] {
        timeScaleHolds.erase(hold);
        FrameLoop::Get().SetTimeScale(timeScaleHolds.empty() ? 1 : timeScaleHolds.rbegin()->second);
    }));
}

void GameManager::SelectStory(int storyId) {
    if (storyId != activeStory.Value()) {
        // The last played pair belongs to the story being left; -1 stands for none.
        lastPlayedStory = lastPlayedEpisode = -1;
        activeStory.Set(storyId);
    }
}

void GameManager::SelectMetaBuilding(int buildingId) {
    if (buildingId != activeMetaBuilding.Value()) {
        activeMetaBuilding.Set(buildingId);
        // Levels of two buildings can share a number, so observers are told even if the value is
        // the same. The building is set first, so they already see the new one.
        activeMataLevel.SetAndNotify(levelSystemController.GetLastMetaLevel(buildingId).levelId);
    }
}

// Needs at least one story, since value() throws without it. Unlike SelectStory, it forgets the
// last played pair even when the story stays the same.
void GameManager::UpdateLastStory() {
    const int buildingId = levelSystemController.GetLastMetaBuilding().buildingId;
    activeMetaBuilding.Set(buildingId);
    activeMataLevel.Set(levelSystemController.GetLastMetaLevel(buildingId).levelId);
    lastPlayedStory = lastPlayedEpisode = -1;
    activeStory.Set(levelSystemController.GetLastStory().value().storyId);
}

// A date that is absent or cannot be parsed is replaced by the current time and stored; one that
// parses is never overwritten.
void GameManager::SetFirstOpen() {
    auto& config = Util::Config::ConfigManager::Get();
    const std::optional<DateTime> stored = DateTime::Parse(config.GetString(PreferencesConstants::FirstOpenPrefs));
    firstOpenDate = stored.value_or(DateTime::Now());
    if (!stored) {
        config.SetString(PreferencesConstants::FirstOpenPrefs,
                         Revizidur::TimeSystem::TimeFormatter::FormatDateTime(firstOpenDate));
    }
}

Task<> GameManager::ChangeToDashboard(DashboardOpenStatus status, double pause) {
    co_await ClearScreen();
    co_await ContentStore::Get().LoadScene(std::string(DashboardScene));
    musicController.PlayMusic(false, SoundSystem::Sounds::MenuMusics());
    if (pause > 0) {
        const Finally scripted = ScriptedWaits::Get().Hold();
        co_await Delay(pause);
    }
    // Comes after the load, because a home screen that does not exist yet could not hear it.
    processDashboard.Publish(status);
}

Task<> GameManager::ChangeToLevel(LevelModel levelModel) {
    boosterSystem.SpendBoosters(levelModel.Detail());
    showLoading.Set(true);
    // Copied rather than moved, as gameType is still read below.
    activeLevelModel = levelModel;
    try {
        co_await OpenBareScene(SceneOf(levelModel.gameType));
    } catch (...) {
        PelvantoLogger::LogException(std::current_exception());
        OpenDashboard(DashboardOpenStatus::FromGame);
    }
}

Task<> GameManager::ChangeToIntro() {
    showLoading.Set(true);
    musicController.StopMusic();
    try {
        co_await OpenBareScene("Intro");
    } catch (...) {
        PelvantoLogger::LogException(std::current_exception());
        // An intro that cannot be loaded counts as seen: this uses up the first-open flag and goes
        // on to the home screen.
        IntroVideoEnd();
    }
}

Task<> GameManager::ClearScreen() {
    // The queue is emptied before the popups close, so that no waiting popup is left to follow
    // them.
    PopupQueueExtension::ClearQueue(popupController);
    co_await popupController.CloseAllAsync();
    topCanvas.ResetToDefault();
}

} // namespace Com::Pelvanto::Nyra::Manager
