/*
 * Declares a challenge view that can be filled more than once: Initialize replaces the model, the
 * countdown and the picture load together. It has to run before PlayClick, which dereferences the
 * stored model. DisposeTimer is made public so that the owner of the view can stop the countdown
 * without despawning it.
 */
#pragma once

#include "liveops/challenge/DailyChallengeModel.h"
#include "online/leaderboards/views/BaseLeaderView.h"
#include "platform/async/Task.h"

namespace Platform {
class Image;
}
namespace Revizidur::PopupSystem {
class IPopupController;
}
namespace Com::Pelvanto::Nyra::Economy {
class BoosterSystem;
}
namespace Com::Pelvanto::Nyra::Manager {
class GameManager;
}
namespace Com::Pelvanto::Nyra::Util::DownloadHelper {
class StoryAssetDownloader;
}

namespace Com::Pelvanto::Nyra::Popup::DailyChallenge {

/// One challenge in the list: its picture, countdown and leaderboard, and the button to play or claim it.
class DailyChallengeView final : public Common::Leaderboard::BaseLeaderView {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Initialize(LiveSystem::DailyChallengePtr challenge);
    const LiveSystem::DailyChallengePtr& GetDailyChallengeModel() const { return dailyChallengeModel; }
    using BaseLeaderView::DisposeTimer;
    // Ends the countdown subscription, so that a view out of use gets no more ticks. Initialize
    // starts a new one.
    void OnDespawned() { DisposeTimer(); }

    void PlayClick();
    void ClaimClicked();
    void CloseClick();

private:
    Task<> SetImage();

    Ref<Image> episodeImage;
    Ref<Node> completedButton;
    Ref<Node> playButton;
    Ref<Node> claimButton;
    Service<Manager::GameManager> gameManager;
    Service<Revizidur::PopupSystem::IPopupController> popupController;
    Service<Economy::BoosterSystem> boosterSystem;
    Service<Util::DownloadHelper::StoryAssetDownloader> storyDownloader;

    LiveSystem::DailyChallengePtr dailyChallengeModel;
    // Owns the running SetImage, and resetting it is how Initialize abandons the load for an
    // earlier challenge.
    Lifetime imageLoad;
};

} // namespace Com::Pelvanto::Nyra::Popup::DailyChallenge
