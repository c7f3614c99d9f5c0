/*
 * Runs a mini-game from its start to the way home. A game with a scene goes through PlayScene,
 * which loads the config and opens the scene, and StartMiniGameSequence, which ends by setting the
 * shared data to play. From there the manager reacts to that data's state: a pause opens a popup,
 * a completion is recorded and followed by the win card, a dialog and the dashboard. An analysis
 * has no scene and is saved with an end date, to be collected by CompleteSendAnalysis. Recording
 * and dialogs read activeMiniGameModel, so it has to be set before them.
 */
#include "minigames/host/MiniGameManager.h"

#include "content/language/ILanguageController.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/flow/GameManager.h"
#include "core/util/DateTimeHelper.h"
#include "core/util/PelvantoLogger.h"
#include "core/util/ProjectConstants.h"
#include "core/util/TimeFormatter.h"
#include "economy/currency/CurrencyHelper.h"
#include "engagement/notifications/ILocalNotificationController.h"
#include "engagement/notifications/NotificationIds.h"
#include "gameplay/popups/TitleCard.h"
#include "minigames/host/MiniGameKinds.h"
#include "platform/async/Wait.h"
#include "platform/math/Math.h"
#include "progression/ILevelSystemController.h"
#include "progression/definitions/LevelSystemConstants.h"
#include "ui/popups/PopupControllerExtensions.h"
#include "ui/popups/warning/WarningProperties.h"

#include <fmt/format.h>

namespace Com::Pelvanto::Nyra::MiniGame {

using namespace AnalyticsSystem;
using namespace LevelSystem;
using namespace PopupSystem;
using namespace Revizidur::TimeSystem;
using Manager::DashboardOpenStatus;
using Revizidur::PopupSystem::PopupArgs;

namespace {

constexpr double SettleSeconds = 0.1;
/// How far the dialogs and the title card darken the game.
constexpr float Dimming = 0.5882353F;

} // namespace

MiniGameManager::MiniGameManager(
    ILevelSystemController& levelSystemController, Revizidur::PopupSystem::IPopupController& popupController,
    Manager::GameManager& gameManager, Revizidur::AssetSystem::IAssetLoader& assetLoader,
    Revizidur::LanguageSystem::ILanguageController& languageController,
    Revizidur::NotificationSystem::ILocalNotificationController& localNotificationController,
    AnalyticsManager& analyticsManager, Economy::CurrencyHelper& currencyHelper)
    : levelSystemController(levelSystemController), popupController(popupController), gameManager(gameManager),
      assetLoader(assetLoader), languageController(languageController),
      localNotificationController(localNotificationController), analyticsManager(analyticsManager),
      currencyHelper(currencyHelper) {
    data.State().Subscribe(*this, [this](MiniGameState state) { OnMiniGameStateChanged(state); });
}

void MiniGameManager::PlayMiniGame(const MiniGameModel& model, std::function<void()> refresh, int energyPaid) {
    gameManager.SetLastPlayed(model.storyId, model.episodeId);
    // Kept in a member because the pause popup and the final return to the dashboard need it long
    // after this call.
    dashboardOpenStatus = model.storyId < LevelSystemConstants::AdditionalStoryIdStart
                              ? DashboardOpenStatus::FromGame
                              : DashboardOpenStatus::FromSpecialEvent;
    data.Waiting();
    if (model.miniGameType != MiniGameType::SendAnalysis) {
        PlayScene(model, energyPaid).Forget();
    } else {
        // PlaySendAnalysis is no coroutine, so its exceptions surface here, while PlayScene has
        // its own catch because its task is let go with Forget.
        try {
            PlaySendAnalysis(model, std::move(refresh));
        } catch (...) {
            GiveUp(std::current_exception(), energyPaid);
        }
    }
    SendAnalyticsEvent(model, ProgressionStatus::Start);
}

void MiniGameManager::CompleteSendAnalysis(MiniGameModel model, std::function<void()> refresh) {
    // Set first, since both the recording and the dialog read the model from this member.
    activeMiniGameModel = std::move(model);
    RecordCompletion();
    ShowDialogAndRefresh(DialogType::PostMiniGame, std::move(refresh)).Forget();
}

Task<> MiniGameManager::PlayScene(MiniGameModel model, int energyPaid) {
    gameManager.ShowLoading().Set(true);
    try {
        const std::string title = MiniGameKinds::TitleOf(model);
        // The config goes into data before the scene opens, and the active model is replaced only
        // once loading has succeeded, so a failed load leaves the former model in place.
        data.SetConfig(co_await MiniGameKinds::LoadConfig(model, &assetLoader));
        activeMiniGameModel = model;
        co_await gameManager.OpenBareScene(MiniGameKinds::SceneOf(model.miniGameType));
        StartMiniGameSequence(title).Forget();
    } catch (...) {
        GiveUp(std::current_exception(), energyPaid);
    }
}

// The dialog and the title card are waited for in turn. The tutorial popup is only opened: play is
// set right after it, without waiting for it to close.
Task<> MiniGameManager::StartMiniGameSequence(std::string title) {
    co_await Delay(SettleSeconds);
    co_await ShowMiniGameDialog(DialogType::PreMiniGame);
    co_await Gameplay::ShowTitleCard(*this, gameManager, title, {{"alpha", Dimming}});
    if (const std::optional<TutorialType> tutorial = MiniGameKinds::TutorialOf(activeMiniGameModel)) {
        PopupControllerExtensions::ShowTutorialPopup(popupController, *tutorial);
    }
    data.Play();
}

void MiniGameManager::PlaySendAnalysis(MiniGameModel model, std::function<void()> refresh) {
    // Read first, because it throws when missing: nothing has been saved or scheduled by then, and
    // the caller can hand the energy back.
    const float duration = MiniGameKinds::Required(model, MiniGameProps::Duration).FloatValue();
    const auto store = [&model](std::string_view key, std::string value) {
        model.gameProgress[std::string(key)] = std::move(value);
    };
    // A duration of 600 gives an end date ten minutes from now and a cost of 600 times TimeToGold,
    // both stored as text.
    store(MiniGameProps::EndDate, TimeFormatter::FormatDateTime(DateTimeHelper::GetTime().AddSeconds(duration)));
    store(MiniGameProps::SpeedUpCount, "1");
    store(MiniGameProps::SpeedUpCost, fmt::to_string(duration * Util::Constants::ProjectConstants::TimeToGold));
    model.miniGameStatus = MiniGameStatus::Waiting;
    levelSystemController.SaveMiniGame(model);
    SetNotification(ToInt(duration));
    // Moved only after saving, as the store lambda and SaveMiniGame work on the local model.
    activeMiniGameModel = std::move(model);
    ShowDialogAndRefresh(DialogType::PreMiniGame, std::move(refresh)).Forget();
}

void MiniGameManager::SetNotification(int seconds) {
    localNotificationController.ScheduleLocalNotification({.id = NotificationIds::AnalysisComplete,
                                                           .delay = seconds,
                                                           .title = languageController.GetText("AnalysisCompleteTitle"),
                                                           .text = languageController.GetText("AnalysisCompleteText")});
}

// Serves both paths. Loading is lifted before the warning opens, as PlayScene raises it. With
// energyPaid at 0 no currency is added.
void MiniGameManager::GiveUp(const std::exception_ptr& failure, int energyPaid) {
    PelvantoLogger::LogException(failure);
    gameManager.ShowLoading().Set(false);
    if (energyPaid > 0) {
        currencyHelper.AddCurrency(Economy::CurrencyType::Energy, static_cast<float>(energyPaid),
                                   AnalyticsConstants::AnalyticsMiniGameEnergy);
    }
    OpenWarning(popupController, WarningProperties::Information("miniGameFailedTitle", "miniGameFailedDescription",
                                                                "Mini Game. Cannot Start"))
        .Forget();
}

void MiniGameManager::OnMiniGameStateChanged(MiniGameState state) {
    if (state == MiniGameState::Paused) {
        OpenPausePopup().Forget();
    } else if (state == MiniGameState::Completed) {
        // Recorded before the win card and the dialog, so that the progress doesn't depend on
        // either of them opening or ending.
        RecordCompletion();
        EndMiniGameSequence().Forget();
    }
}

// The state is checked again after the await because it may have moved on while the popup was
// opening; play resumes only if the game is still paused.
Task<> MiniGameManager::OpenPausePopup() {
    const PopupArgs args{{"continueAction", Guard([this] { data.Play(); })},
                         {"dashboardOpenStatus", dashboardOpenStatus}};
    // On top, so that it gives way to a tutorial that is just opening rather than closing it.
    const bool opened = (co_await popupController.OpenTopAsync(PopupConstants::PausePopup, args)).has_value();
    // Without the popup there would be no way to go on, nor to leave.
    if (!opened && data.State().Value() == MiniGameState::Paused) {
        data.Play();
    }
}

void MiniGameManager::RecordCompletion() {
    // The result is a set of flags. When the Episode flag is in it, the last-played entry made in
    // PlayMiniGame is dropped.
    if (HasFlag(levelSystemController.CompleteMiniGame(activeMiniGameModel), LevelCompletedResult::Episode)) {
        gameManager.ForgetLastPlayedEpisode();
    }
    SendAnalyticsEvent(activeMiniGameModel, ProgressionStatus::Complete);
}

Task<> MiniGameManager::EndMiniGameSequence() {
    // Opening the card closes a pause popup, which gives the time scale back.
    const CompletionSource<> shown;
    // Waits only if the card opened, since otherwise nothing would set the result and the sequence
    // would never reach the dashboard. The card sets it in mid-celebration, so the dialog can
    // follow while the animation still runs.
    if (co_await popupController.OpenAsync(PopupConstants::MiniGameOverPopup,
                                           {{"onCompleted", [shown] { shown.SetResult(); }}})) {
        co_await shown.GetTask();
    }
    co_await ShowMiniGameDialog(DialogType::PostMiniGame);
    gameManager.OpenDashboard(dashboardOpenStatus);
}

Task<> MiniGameManager::ShowMiniGameDialog(DialogType dialogType) {
    const MiniGameModel& model = activeMiniGameModel;
    const std::optional<DialogModel> dialog =
        levelSystemController.GetMiniGameDialog(model.storyId, model.episodeId, model.miniGameId, dialogType);
    if (!dialog) {
        co_return;
    }
    const CompletionSource<> completed;
    const PopupArgs args{{"dialogModel", *dialog},
                         {"onCompleted", [completed] { completed.SetResult(); }},
                         {"progression_0", model.storyId},
                         {"progression_1", model.episodeId},
                         {"progression_2", model.miniGameId},
                         {"alpha", Dimming}};
    // Loading is lifted only once the dialog is up. When it doesn't open, the task ends without
    // waiting, so the callers carry on.
    if (co_await popupController.OpenTopAsync(PopupConstants::DialogPopup, args, true)) {
        gameManager.ShowLoading().Set(false);
        co_await completed.GetTask();
    }
}

// The refresh runs even when there was no dialog to show, and an empty one is skipped.
Task<> MiniGameManager::ShowDialogAndRefresh(DialogType dialogType, std::function<void()> refresh) {
    co_await ShowMiniGameDialog(dialogType);
    if (refresh) {
        refresh();
    }
}

void MiniGameManager::SendAnalyticsEvent(const MiniGameModel& model, ProgressionStatus status) {
    analyticsManager.LogEvent(AnalyticEvents::MiniGame,
                              {{AnalyticEvents::ProgressionStatus, EnumName(status)},
                               {AnalyticEvents::MiniGameType, EnumName(model.miniGameType)},
                               {AnalyticEvents::MiniGameId, std::to_string(model.miniGameId)}});
}

} // namespace Com::Pelvanto::Nyra::MiniGame
