#pragma once

#include "gameplay/scoring/LevelCompleteStatus.h"
#include "platform/async/Cancellation.h"
#include "ui/popups/BasePopupExtended.h"

namespace Revizidur::AdSystem {
class IAdController;
}

namespace Com::Pelvanto::Nyra::LiveSystem {
class RemoteConfigManager;
}

namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard {
class BaseLeaderboardPanel;
class LeaderboardPlayerView;
} // namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard

namespace Com::Pelvanto::Nyra::Gameplay {

class LeaderboardPanelLevelFinishedAnimation;
class OfferPanel;
class RewardView;
class ScorePanel;

/// Reveals the "levelCompleteStatus" of a finished level step by step, offers a bonus, and leads home. It only shows
/// what has been granted already, so it is safe to skip or close at any moment.
class LevelFinishedPopupBase : public PopupSystem::BasePopupExtended {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    Task<> OnOpening(PopupSystem::PopupArgs args) override;
    Task<> OnOpened(PopupSystem::PopupArgs args) override;
    Task<> OnClosed() override;

protected:
    /// Overrides call this first, and set `leaderboardId`.
    virtual void Initialize(const PopupSystem::PopupArgs& parameters);
    /// The steps that Skip cuts short: all but the offer.
    virtual Task<> TweenAnimations(CancellationToken token) = 0;
    /// The end of those steps, at once.
    virtual void FinalView();

    Task<> ScoreTween(CancellationToken token);
    Task<> RewardTween(CancellationToken token);
    Task<> LeaderboardTween(CancellationToken token);

    /// The pause after the stars and after the rewards.
    static constexpr double StepGap = 0.1;

    Ref<ScorePanel> scorePanel;
    LevelCompleteStatus levelCompleteStatus;
    std::string leaderboardId;

private:
    void OnDestroy() override;
    Task<> BeginAnimations(Lifetime& opening);
    Task<> OfferTween(CancellationToken token);
    bool CheckOfferDelay() const;
    void SkipClick();
    void NextClick();
    void ShowAd(const std::function<void()>& onComplete);
    void StopAnimations();

    Ref<Node> buttons;
    Ref<Node> skipView;
    Ref<RewardView> rewardView;
    Ref<OfferPanel> offerPanel;
    Ref<LeaderboardPanelLevelFinishedAnimation> leaderboardPanelAnimation;
    Ref<Popup::Common::Leaderboard::BaseLeaderboardPanel> leaderboardPanel;
    Ref<Popup::Common::Leaderboard::LeaderboardPlayerView> leaderboardPlayerView;
    Service<Revizidur::AdSystem::IAdController> adController;
    Service<LiveSystem::RemoteConfigManager> remoteConfigManager;

    CancellationSource cts;
    CancellationSource offerCts;
    bool isLeaving = false;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
