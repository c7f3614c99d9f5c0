/*
 * Takes a Play request through download, payment and hand-over. PlayGame runs once the episode is
 * there; it collects a finished analysis for free, or spends energy and lets FlyEnergyAndStart
 * finish, or else offers a warning whose video leads to OnRewarded. All steps read the one stored
 * request, so it must not change once energy has been taken. Until then, the steps hang on the
 * unpaid lifetime, which a new Play or Cancel resets.
 */
#include "progression/episode/EpisodeLauncher.h"

#include "content/downloads/StoryAssetDownloader.h"
#include "core/analytics/AnalyticEvents.h"
#include "core/analytics/AnalyticsConstants.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/util/ProjectConstants.h"
#include "economy/energy/EnergySystem.h"
#include "engagement/prompts/NotificationPromptManager.h"
#include "market/ads/IAdController.h"
#include "minigames/host/MiniGameManager.h"
#include "platform/inject/Container.h"
#include "progression/ILevelSystemController.h"
#include "progression/episode/BlockingWarning.h"
#include "progression/episode/Shortage.h"
#include "ui/animation/BaseTweener.h"
#include "ui/topbar/TopCanvas.h"

namespace Com::Pelvanto::Nyra::StoryScreens {

using namespace AnalyticsSystem;
using namespace AnalyticsConstants;
using namespace LevelSystem;
using namespace Util::Constants;

namespace {

constexpr int MiniGameAdEnergy = 10;

} // namespace

int EpisodeLauncher::Request::EnergyCost() const {
    return miniGame ? ProjectConstants::MiniGameEnergySpend : ProjectConstants::GameEnergySpend;
}

void EpisodeLauncher::Inject(Container& services) {
    services.Fill(gameManager, analyticsManager, popupController, levelSystemController, storyAssetDownloader,
                  adController, energySystem, miniGameManager, topCanvas, notificationPromptManager);
}

void EpisodeLauncher::Play(Request newRequest) {
    // The flight still reads the request after its wait. Replacing it now would start something
    // other than what was paid for.
    if (!energyFlight.IsDone()) {
        return;
    }
    // Must come before the new request is stored, or the callback of an earlier download could run
    // PlayGame on it as well.
    Cancel();
    request = std::move(newRequest);
    storyAssetDownloader->Download(request.level.storyId, request.level.episodeId,
                                   unpaid.Guard([this] { PlayGame(); }));
}

void EpisodeLauncher::PlayGame() {
    if (IsOutOfDate()) {
        return;
    }
    const auto& miniGame = request.miniGame;
    // Collecting ends here, before any energy is spent.
    if (miniGame && miniGame->miniGameStatus == MiniGameStatus::CanCollect) {
        miniGameManager->CompleteSendAnalysis(*miniGame, RefreshAction());
        return;
    }
    const int energyBefore = energySystem->Amount().Value();
    if (energySystem->Spend(request.EnergyCost(), miniGame ? AnalyticsMiniGameEnergy : AnalyticsGameEnergy,
                            FailReason(miniGame ? AnalyticsMiniGame : AnalyticsLevelGame))) {
        // Passes on what was really taken, not the price. If the amount goes from 50 to 40 that is
        // 10, and if Spend succeeds with the amount still at 50 it is 0. The task is kept so that
        // Play can tell whether the flight is over.
        energyFlight = FlyEnergyAndStart(energyBefore - energySystem->Amount().Value());
        energyFlight.Forget();
    } else {
        ShowNoEnergyWarning();
    }
}

// The button keeps its look until the dialog of a started or collected analysis has ended.
bool EpisodeLauncher::IsOutOfDate() const {
    // Compares the status the button was drawn from with the current one. If it shows CanPlay and
    // that mini-game has since been started, PlayGame stops before paying a second time. A level
    // has no such status and is never out of date.
    const auto& shown = request.miniGame;
    return shown &&
           levelSystemController->GetMiniGame(shown->storyId, shown->episodeId, shown->miniGameId).miniGameStatus !=
               shown->miniGameStatus;
}

EventFields EpisodeLauncher::FailReason(std::string_view reason) const {
    return Shortage::FailReason(reason, request.level.storyId, request.level.episodeId, request.level.levelId);
}

std::function<void()> EpisodeLauncher::RefreshAction() const {
    return Guard([this] { request.holder->RefreshMiniGames(); });
}

Task<> EpisodeLauncher::FlyEnergyAndStart(int energyPaid) {
    // Held until this coroutine ends, so taps stay blocked through both the flight and the call to
    // Start.
    const Finally blocked = Util::Raise(gameManager->BlockAllClick());
    const CompletionSource<> arrival;
    topCanvas->AnimateEnergy(
        request.EnergyCost(), request.energyTarget->Position(), [arrival] { arrival.SetResult(); },
        Guard([this] { request.energyAnimator->Play(); }));
    co_await arrival.GetTask();
    Start(energyPaid);
}

void EpisodeLauncher::Start(int energyPaid) const {
    if (request.miniGame) {
        // Only a mini-game is told what was paid; a level start ignores the amount.
        miniGameManager->PlayMiniGame(*request.miniGame, RefreshAction(), energyPaid);
    } else {
        gameManager->Play(request.level).Forget();
    }
}

void EpisodeLauncher::ShowNoEnergyWarning() {
    // When the prompt manager wants its warning shown, the notification prompt takes the place of
    // the video offer. The offer is bound to unpaid, so a new Play or Cancel makes it do nothing.
    auto warning = notificationPromptManager->ShowWarning()
                       ? Shortage::NoEnergyNotification(*popupController,
                                                        Guard([this] { notificationPromptManager->ManualRegister(); }))
                       : Shortage::NoEnergy(*popupController, unpaid.Guard([this] { PlayAd(); }));
    OpenBlockingWarning(*gameManager, *popupController, std::move(warning)).Forget();
}

void EpisodeLauncher::PlayAd() {
    // Clears subscriptions left from an earlier video, which could otherwise start the game a
    // second time.
    video.Reset();
    if (adController->ShowRewardBasedVideo(std::string(ProjectConstants::NextPlacement))) {
        adController->OnRewarded().Subscribe(video, [this](const Revizidur::AdSystem::RewardedPlacement& placement) {
            if (placement.placementName == ProjectConstants::NextPlacement) {
                // Unsubscribes before starting, so one video gives one start. Rewards for other
                // placements are passed over.
                video.Reset();
                OnRewarded();
            }
        });
        // A video that ends without a reward leaves no subscription behind.
        adController->OnRewardedCompleted().Subscribe(video, [this] { video.Reset(); });
        return;
    }
    EventFields fields = FailReason(AnalyticsLevelGame);
    fields.Set(AnalyticEvents::Message, adController->RewardedLoadFailReason());
    analyticsManager->LogEvent(AnalyticEvents::NoRewardedVideo, std::move(fields));
    OpenBlockingWarning(
        *gameManager, *popupController,
        PopupSystem::WarningProperties::Information("noAdTitle", "noAdDescription", "Episode Popup. No Ad."))
        .Forget();
}

void EpisodeLauncher::OnRewarded() const {
    if (request.miniGame) {
        // A mini-game reward adds 10 to the player's energy, whereas a level reward leaves the
        // amount as it is and is only logged. Both then start with 0 paid.
        energySystem->Add(MiniGameAdEnergy, AnalyticsMiniGameAdEnergy);
    } else {
        analyticsManager->LogResourceEvent(false, "Energy", static_cast<float>(energySystem->Amount().Value()),
                                           AnalyticsGameAdEnergy, {}, ProjectConstants::GameEnergySpend);
    }
    Start(0);
}

} // namespace Com::Pelvanto::Nyra::StoryScreens
