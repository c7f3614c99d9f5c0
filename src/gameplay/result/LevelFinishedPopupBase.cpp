/*
 * Runs the result popup from opening to departure. OnOpening fills the views, OnOpened starts
 * BeginAnimations, and that plays the subclass's TweenAnimations and then the offer before it
 * shows the buttons. Two cancellation sources steer it: cts covers the steps that a skip cuts
 * short, offerCts the offer and the closing of the popup. NextClick leads to the dashboard, by way
 * of an interstitial if one is due.
 */
#include "gameplay/result/LevelFinishedPopupBase.h"

#include "content/audio/Sounds.h"
#include "core/flow/GameManager.h"
#include "core/remote/RemoteConfigManager.h"
#include "core/util/DateTimeHelper.h"
#include "core/util/PelvantoLogger.h"
#include "gameplay/level/LevelContext.h"
#include "gameplay/result/LeaderboardPanelLevelFinishedAnimation.h"
#include "gameplay/result/offer/OfferPanel.h"
#include "gameplay/result/rewards/RewardView.h"
#include "gameplay/result/score/ScorePanel.h"
#include "market/ads/IAdController.h"
#include "online/leaderboards/views/BaseLeaderboardPanel.h"
#include "online/leaderboards/views/LeaderboardPlayerView.h"
#include "platform/async/Wait.h"
#include "platform/inject/Container.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Gameplay {

using PopupSystem::PopupArgs;

namespace {

/// Where the score stands once the leaderboard is beside it.
constexpr float ScoreFinalXPos = -440;

} // namespace

void LevelFinishedPopupBase::Describe(Fields& fields) {
    BasePopupExtended::Describe(fields);
    fields.Required("scorePanel", scorePanel);
    fields.Required("buttons", buttons);
    fields.Required("skipView", skipView);
    fields.Required("rewardView", rewardView);
    fields.Required("offerPanel", offerPanel);
    fields.Required("leaderboardPanelAnimation", leaderboardPanelAnimation);
    fields.Required("leaderboardPanel", leaderboardPanel);
    fields.Required("leaderboardPlayerView", leaderboardPlayerView);
    fields.Action("SkipClick", [this] { SkipClick(); });
    fields.Action("NextClick", [this] { NextClick(); });
}

void LevelFinishedPopupBase::Inject(Container& services) {
    BasePopupExtended::Inject(services);
    services.Fill(adController, remoteConfigManager);
}

Task<> LevelFinishedPopupBase::OnOpening(PopupArgs args) {
    co_await BasePopupExtended::OnOpening(args);
    Initialize(args);
    // Comes after Initialize, which is where the subclass sets leaderboardId.
    leaderboardPlayerView->Initialize(leaderboardId);
}

Task<> LevelFinishedPopupBase::OnOpened(PopupArgs args) {
    co_await BasePopupExtended::OnOpened(args);
    leaderboardPanel->Initialize(leaderboardId);
    BeginAnimations(WhileOpen()).Forget();
}

Task<> LevelFinishedPopupBase::OnClosed() {
    StopAnimations();
    return BasePopupExtended::OnClosed();
}

void LevelFinishedPopupBase::OnDestroy() {
    StopAnimations();
}

void LevelFinishedPopupBase::Initialize(const PopupArgs& parameters) {
    levelCompleteStatus = parameters.Get<LevelCompleteStatus>("levelCompleteStatus");
    isLeaving = false;
    buttons->SetActive(false);
    skipView->SetActive(false);
    scorePanel->Initialize(levelCompleteStatus);
    rewardView->Initialize(levelCompleteStatus);
    // A paid offer video clears showAd, so ShowAd plays no interstitial on top of it.
    offerPanel->Initialize(levelCompleteStatus, Guard([this] { levelCompleteStatus.showAd = false; }));
    leaderboardPanelAnimation->HideView();
}

void LevelFinishedPopupBase::FinalView() {
    scorePanel->FinalScoreView();
    rewardView->FinalView();
    leaderboardPanelAnimation->FinalView();
    scorePanel->FinalMove(ScoreFinalXPos);
}

Task<> LevelFinishedPopupBase::ScoreTween(CancellationToken token) {
    return scorePanel->StartScoreTween(std::move(token));
}

Task<> LevelFinishedPopupBase::RewardTween(CancellationToken token) {
    co_await rewardView->Tween(token);
    co_await Delay(StepGap, Clock::Scaled, token);
}

Task<> LevelFinishedPopupBase::LeaderboardTween(CancellationToken token) {
    return WhenAll(leaderboardPanelAnimation->Tween(token), scorePanel->Move(ScoreFinalXPos, token));
}

Task<> LevelFinishedPopupBase::BeginAnimations(Lifetime& /*opening*/) {
    skipView->SetActive(true);
    // Taken before the reveal starts, so that the handler below can ask this token whether the
    // popup is closing.
    const CancellationToken offerToken = offerCts.Restart();
    try {
        co_await TweenAnimations(cts.Restart());
        co_await OfferTween(offerToken);
    } catch (const OperationCancelled&) {
        // Both a skip and a close end the reveal with OperationCancelled. SkipClick cancels only
        // cts, so a cancelled offer token means that StopAnimations ran, and the views are left as
        // they are.
        if (offerToken.IsCancelled()) {
            co_return;
        }
        FinalView();
        // Not awaited, so after a skip the buttons appear while the reel may still spin; in an
        // unskipped reveal they wait for it.
        OfferTween(offerToken).Forget();
    } catch (...) {
        // Any other failure is logged and falls through to the buttons, or the player would be
        // left without them.
        PelvantoLogger::LogException(std::current_exception(), PopupKey());
    }
    skipView->SetActive(false);
    buttons->SetActive(true);
}

Task<> LevelFinishedPopupBase::OfferTween(CancellationToken token) {
    return CheckOfferDelay() ? offerPanel->Tween(std::move(token)) : Task<>();
}

bool LevelFinishedPopupBase::CheckOfferDelay() const {
    const TimeSpan played = Revizidur::TimeSystem::DateTimeHelper::GetTime() - gameManager->FirstOpenDate();
    // The delay is in hours and must be exceeded: with 24, a player at 24 hours sharp gets no
    // offer and one at 25 does.
    return played.TotalHours() > remoteConfigManager->RemoteConfig().offerDelay;
}

void LevelFinishedPopupBase::SkipClick() {
    if (!cts.IsCancelled()) {
        PlaySoundFx(SoundSystem::Sounds::Click);
        cts.Cancel();
    }
}

void LevelFinishedPopupBase::NextClick() {
    // exchange returns the old flag, so the first click goes on and later ones stop here until
    // Initialize resets it.
    if (std::exchange(isLeaving, true)) {
        return;
    }
    PlaySoundFx(SoundSystem::Sounds::Click);
    ShowAd([this] { gameManager->OpenDashboard(ArrivalFrom(levelCompleteStatus.levelModel)); });
}

void LevelFinishedPopupBase::ShowAd(const std::function<void()>& onComplete) {
    // The order counts: ShowInterstitial has an effect, and is reached only if an ad is due and
    // ready. If any of the three says no, onComplete runs at once.
    if (levelCompleteStatus.showAd && adController->HasInterstitial() && adController->ShowInterstitial()) {
        adController->OnInterstitialCompleted().Subscribe(WhileOpen(), [onComplete](bool) { onComplete(); });
    } else {
        onComplete();
    }
}

// Both OnClosed and OnDestroy come here, so it has to bear being run twice.
void LevelFinishedPopupBase::StopAnimations() {
    // The offer's first, which tells the reveal that this is no skip.
    offerCts.Cancel();
    cts.Cancel();
    offerPanel->Dispose();
}

} // namespace Com::Pelvanto::Nyra::Gameplay
