/*
 * Fills one challenge's view from its model and passes its button clicks on to the game.
 * Initialize stores the model first, because the picture load and the click handlers read it
 * later, then replaces the countdown and picture load of the challenge shown before. A play click
 * downloads the episode and then starts the level, while a claim click hands the model to the
 * claim popup.
 */
#include "liveops/challenge/DailyChallengeView.h"

#include "content/downloads/StoryAssetDownloader.h"
#include "content/images/AssetLoaderExtensions.h"
#include "core/flow/GameManager.h"
#include "economy/boosters/BoosterSystem.h"
#include "online/leaderboards/views/DailyChallengeLeaderboardPanel.h"
#include "online/leaderboards/views/LeaderboardPlayerView.h"
#include "platform/inject/Container.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Image.h"
#include "ui/popups/BasePopupExtended.h"
#include "ui/popups/PopupConstants.h"

namespace Com::Pelvanto::Nyra::Popup::DailyChallenge {

using Common::Leaderboard::DailyChallengeLeaderboardPanel;

NYRA_COMPONENT(DailyChallengeView)

void DailyChallengeView::Describe(Fields& fields) {
    BaseLeaderView::Describe(fields);
    fields.Required("episodeImage", episodeImage);
    fields.Required("completedButton", completedButton);
    fields.Required("playButton", playButton);
    fields.Required("claimButton", claimButton);
    fields.Action("PlayClick", [this] { PlayClick(); });
    fields.Action("ClaimClicked", [this] { ClaimClicked(); });
    fields.Action("CloseClick", [this] { CloseClick(); });
}

void DailyChallengeView::Inject(Container& services) {
    BaseLeaderView::Inject(services);
    services.Fill(gameManager, popupController, boosterSystem, storyDownloader);
}

void DailyChallengeView::Initialize(LiveSystem::DailyChallengePtr challenge) {
    dailyChallengeModel = std::move(challenge);
    const LiveSystem::DailyChallengeModel& model = *dailyChallengeModel;
    // The view can be filled again, so the old subscription ends first. Otherwise a challenge
    // without a countdown would go on showing the time of the one before.
    DisposeTimer();
    if (const auto* timeLeft = model.CalculatedTimeLeft()) {
        timeLeft->Subscribe(timer, [this](std::int64_t milliseconds) { OnTimer(milliseconds); });
    } else {
        OnTimer(std::int64_t{0});
    }
    // Drops a load still running for the previous challenge, whose picture could otherwise arrive
    // late and cover the new one. SetImage reads dailyChallengeModel, which is why that is
    // assigned above.
    imageLoad.Reset();
    SetImage().OwnedBy(imageLoad);

    playButton->SetActive(model.IsPlayable());
    // A completed challenge that is no longer active does not show this button.
    completedButton->SetActive(model.isActive && model.isCompleted);
    claimButton->SetActive(model.IsClaimable());
    leaderboardPanel->GetNode().Require<DailyChallengeLeaderboardPanel>().Initialize(model.challengeLeaderboardId,
                                                                                     model.versionId);
    // Here -1 stands for no rank. A result recorded with rank -1 leaves the model's rank empty and
    // so arrives as -1 again, beside its real score.
    leaderboardPlayerView->Initialize(model.rank.value_or(-1), model.score.value_or(0));
}

void DailyChallengeView::PlayClick() {
    // Classify leaves levelModel empty when the challenge is not playable, and the click then does
    // nothing.
    if (const auto& level = dailyChallengeModel->levelModel) {
        // The callback keeps its own copy of the level, since a refresh during the download may
        // reclassify the model and empty levelModel.
        storyDownloader->Download(level->storyId, level->episodeId, Guard([this, level = *level] {
                                      // Boosters are switched off once the download calls back,
                                      // just before the level starts, so a click whose download
                                      // never gets there leaves them alone.
                                      boosterSystem->DeactivateAllBoosters();
                                      gameManager->Play(level).Forget();
                                  }));
    }
}

void DailyChallengeView::ClaimClicked() {
    popupController->OpenTop(PopupSystem::PopupConstants::DailyChallengeClaimPopup,
                             {{"dailyChallengeModel", dailyChallengeModel}});
}

void DailyChallengeView::CloseClick() {
    GetNode().GetInParent<PopupSystem::BasePopupExtended>()->CloseClick();
}

Task<> DailyChallengeView::SetImage() {
    episodeImage->SetSprite(co_await Util::Extensions::AssetLoaderExtensions::GetThumbnail(
        *assetLoader, *assetDownloader, dailyChallengeModel->storyId, dailyChallengeModel->episodeId, true));
}

} // namespace Com::Pelvanto::Nyra::Popup::DailyChallenge
