/*
 * Runs the added scene tasks at start and holds back arrival statuses until those tasks have
 * ended, even if some of them failed. ProcessDashboardData then takes an OpenStory status straight
 * to the story tab and hands the others to Arrive, which tries the intro, the first level and two
 * tutorials in that order before it falls back to Greet. Greet puts steps that depend on the
 * status before and after the prompt chain. The bool that comes back from Arrive decides whether
 * the loading flag is cleared.
 */
#include "home/arrival/DashboardManager.h"

#include "core/config/TutorialUtility.h"
#include "core/flow/GameManager.h"
#include "core/util/PelvantoLogger.h"
#include "engagement/notifications/INotificationManager.h"
#include "engagement/notifications/PushPayload.h"
#include "engagement/prompts/PromptChain.h"
#include "home/events/DashboardDailyChallengeProcessor.h"
#include "home/events/DashboardEventProcessor.h"
#include "home/map/MapUIController.h"
#include "home/meta/FirstRepair.h"
#include "home/tabs/DashboardTabGroup.h"
#include "liveops/newsletter/NewsletterManager.h"
#include "platform/async/Wait.h"
#include "platform/scene/Fields.h"
#include "progression/ILevelSystemController.h"
#include "ui/popups/PopupConstants.h"
#include "ui/popups/PopupControllerExtensions.h"
#include "ui/popups/queue/PopupQueueExtension.h"

namespace Com::Pelvanto::Nyra::Dashboard {

using namespace LevelSystem;
using namespace PopupSystem;
namespace PopupQueueExtension = Revizidur::PopupSystem::PopupQueueExtension;

namespace {

// Comes to about 0.59, as the dialog popup takes its alpha as a fraction and not as a value up to
// 255.
constexpr float IntroDialogAlpha = 150.0F / 255.0F;

// Ends normally even when the task throws, so one failed scene task cannot keep InitializeScene
// from setting its flag. The function is taken by value, so the coroutine holds its own copy while
// it is suspended.
Task<> LoggingFailure(std::function<Task<>()> start) {
    try {
        co_await start();
    } catch (...) {
        PelvantoLogger::LogException(std::current_exception());
    }
}

} // namespace

NYRA_COMPONENT(DashboardManager)

void DashboardManager::Describe(Fields& fields) {
    fields.Required("dashboardTabGroup", dashboardTabGroup);
    fields.Required("mapTab", mapTab);
    fields.Required("dashboardEventProcessor", dashboardEventProcessor);
    fields.Required("dashboardDailyChallengeProcessor", dashboardDailyChallengeProcessor);
}

void DashboardManager::Inject(Container& services) {
    services.Fill(levelSystemController, gameManager, popupController, notificationManager, promptChain,
                  newsletterManager);
}

void DashboardManager::OnStart() {
    Log::Guarded([this] { dashboardTabGroup->Initialize(); });
    // A status that comes in before the scene tasks are done is not lost: its coroutine waits on
    // isSceneInitialized.
    gameManager->ProcessDashboard().Subscribe(*this, [this](Status status) { ProcessDashboardData(status).Forget(); });
    InitializeScene().Forget();
}

Task<> DashboardManager::InitializeScene() {
    std::vector<Task<>> running;
    // The list is walked once. A task added after this point is stored but not started, and
    // arrivals do not wait for it.
    std::ranges::transform(sceneTasks, std::back_inserter(running), LoggingFailure);
    co_await WhenAll(std::move(running));
    isSceneInitialized = true;
}

Task<> DashboardManager::ProcessDashboardData(Status status) {
    co_await WaitUntil([this] { return isSceneInitialized; });
    // With false, a story tab that is already selected is left as it is. This path returns without
    // touching the loading flag.
    if (status == Status::OpenStory) {
        co_await OpenStory(false);
        co_return;
    }
    try {
        // False means a level is starting, so the loading flag stays up. An exception is logged
        // and then falls through to the line that clears it.
        if (!co_await Arrive(status)) {
            co_return;
        }
    } catch (...) {
        PelvantoLogger::LogException(std::current_exception());
    }
    gameManager->ShowLoading().Set(false);
}

// The order of the cases matters. On a FirstOpen with the intro unread the dialog comes first;
// with it read and clueLastLevel at 0 the level starts at once; with clueLastLevel at 1 the
// tutorials are tried next, and Greet runs if neither is due.
Task<bool> DashboardManager::Arrive(Status status) {
    const int buildingId = gameManager->ActiveMetaBuilding().Value();
    const bool isIntroRead = levelSystemController->GetMetaBuilding(buildingId).isIntroDialogRead;
    if (status == Status::FirstOpen && !isIntroRead) {
        // Waits until the dialog is opened, not until it is completed. The result is then true, so
        // the loading flag is cleared while the dialog is up.
        co_await ShowIntroDialog(buildingId);
    } else if (status == Status::FirstOpen && levelSystemController->GetEpisode(0, 0).clueLastLevel == 0) {
        PlayFirstLevel(buildingId);
        co_return false;
    } else if (IsMetaTutorialDue(buildingId)) {
        // The switch to the map is awaited, so the tutorial popup opens after it.
        co_await dashboardTabGroup->SetIndexAsync(UI::MapTab, {}, true);
        PopupControllerExtensions::ShowTutorialPopup(*popupController, TutorialType::MetaGame);
    } else if (mapTab->IsDailyChallengeTutorialDue()) {
        co_await dashboardTabGroup->SetIndexAsync(UI::MapTab, {}, true);
        mapTab->CheckDailyChallengeTutorial();
    } else {
        co_await Greet(status);
    }
    co_return true;
}

// The steps for JustOpened and the first story step for FromGame run before the prompts, and the
// rest follow them. A finale that was just unlocked ends the arrival early, without prompts.
Task<> DashboardManager::Greet(Status status) {
    if (status == Status::JustOpened) {
        CheckNotification();
        co_await newsletterManager->ShowNewsletterPopup();
        dashboardEventProcessor->OnProcessDashboard();
    } else if (status == Status::FromGame) {
        co_await OpenStory(true);
        if (HasJustUnlockedFinale()) {
            // Once the first call has left the story tab selected, this one sends the tab a
            // message instead of switching to it.
            co_await OpenStory(true);
            co_return;
        }
    }
    co_await promptChain->Run(*this, status);
    if (status == Status::FromGame) {
        // Goes back to the story if a prompt has changed the tab, and otherwise sends the tab a
        // message.
        co_await OpenStory(true);
    } else if (status == Status::FromDailyChallenge) {
        dashboardDailyChallengeProcessor->OnProcessDashboard();
    } else if (status == Status::FromSpecialEvent) {
        dashboardEventProcessor->OnProcessDashboard();
    }
}

// Either switches or sends a message, not both: sendMessage counts only if the story tab is
// already selected. The switch passes autoEpisode as false, where ContinueButton passes true.
Task<> DashboardManager::OpenStory(bool sendMessage) {
    if (dashboardTabGroup->SelectedIndex() != UI::StoryTab) {
        co_await dashboardTabGroup->SetIndexAsync(UI::StoryTab, {{"autoEpisode", false}});
    } else if (sendMessage) {
        dashboardTabGroup->ProcessMessage(UI::StoryTab);
    }
}

Task<> DashboardManager::ShowIntroDialog(int buildingId) {
    const DialogModel dialog = levelSystemController->GetMetaGameIntro(buildingId).value();
    co_await Yield(Phase::LastPostLateUpdate);
    // The intro is not marked as read here. That happens in PlayFirstLevel when the dialog
    // completes, so until then a FirstOpen arrival shows it again.
    popupController->OpenTop(PopupConstants::DialogPopup,
                             {{"alpha", IntroDialogAlpha},
                              {"dialogModel", dialog},
                              {"onCompleted", Guard([this, buildingId] { PlayFirstLevel(buildingId); })}});
}

// Both ways into the first level come through here, the completed dialog and the direct start, so
// the intro is marked as read in either case.
void DashboardManager::PlayFirstLevel(int buildingId) const {
    levelSystemController->MetaGameIntroDialogRead(buildingId);
    gameManager->Play(levelSystemController->GetLevel(0, 0)).Forget();
}

// Both level counters must have reached 1: clueLastLevel 1 with lastLevel 0 gives false. The
// building's last level is looked up after the other conditions have passed.
bool DashboardManager::IsMetaTutorialDue(int buildingId) const {
    const EpisodeModel episode = levelSystemController->GetEpisode(0, 0);
    return Util::TutorialUtility::ShowTutorials() && episode.clueLastLevel >= 1 && episode.lastLevel >= 1 &&
           MetaGame::AwaitsFirstRepair(levelSystemController->GetLastMetaLevel(buildingId));
}

bool DashboardManager::HasJustUnlockedFinale() const {
    const auto story = levelSystemController->GetStory(gameManager->LastPlayedStory());
    if (!story || !story->isCompleted) {
        return false;
    }
    // Episodes count from 0, so a story with 5 of them has its last at index 4. If that episode
    // has 3 mini games, indexes 0 to 2 are checked; with none the answer is false.
    const EpisodeModel episode = levelSystemController->GetEpisode(story->storyId, story->numberOfEpisodes - 1);
    return std::ranges::any_of(std::views::iota(0, episode.numberOfMiniGames), [&](int index) {
        const int id = ILevelSystemController::GetMiniGameId(episode.storyId, episode.episodeId, index);
        return levelSystemController->GetMiniGame(episode.storyId, episode.episodeId, id).IsJustUnlocked();
    });
}

void DashboardManager::CheckNotification() const {
    const auto& notification = notificationManager->OnNotification().Value();
    if (!notification) {
        return;
    }
    // A notification without a gift opens nothing. The emptiness test comes before the gift is
    // moved into the popup's arguments.
    if (auto gift = PushPayload::Gift(*notification); !gift.empty()) {
        PopupQueueExtension::AddPopupToOpenQueue(*popupController, PopupConstants::NotificationRewardPopup,
                                                 {{"currency", std::move(gift)}})
            .Forget();
    }
}

} // namespace Com::Pelvanto::Nyra::Dashboard
