/*
 * Fills the episode page, decides what Play starts, and animates the page between its closed and
 * open looks. Initialize stores the episode and the shared mini-game list, then Refresh derives
 * everything shown from them. The mini-game chosen by CheckMiniGame goes into playTarget, which
 * drives the button, the energy cost and the launcher alike. ResetView and Transform must agree on
 * the closed look, because the page opens from the one and closes to the other.
 */
#include "progression/episode/EpisodeDetailedView.h"

#include "content/images/AssetLoaderExtensions.h"
#include "content/language/LanguageBase.h"
#include "core/util/ProjectConstants.h"
#include "platform/assets/AssetFields.h"
#include "platform/async/Wait.h"
#include "platform/scene/Fields.h"
#include "platform/text/Label.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "progression/ILevelSystemController.h"
#include "progression/episode/BoosterView.h"
#include "progression/episode/EpisodeNumberBar.h"
#include "progression/features/ProgressFeatureManager.h"
#include "ui/animation/BaseTweener.h"
#include "ui/bars/StarScoreBar.h"

namespace Com::Pelvanto::Nyra::StoryScreens {

using namespace LevelSystem;
using Util::Constants::ProjectConstants::StoryEpisodePrefixCapital;

namespace {

// The open x position. The closed one is half the page's width, so a page 600 wide slides between
// 300 and -40.
constexpr float OpenX = -40;
constexpr float CloseMoveDelay = 0.1F;
constexpr float OpenStarScale = 0.8F;
constexpr float EnergyHiddenY = 95;
constexpr float EnergyShownY = -36;
constexpr float ShortDescriptionHeight = 270;
constexpr float FullDescriptionHeight = 505;

bool IsOnOffer(const MiniGameModel& miniGame) {
    return miniGame.miniGameStatus == MiniGameStatus::CanPlay || miniGame.miniGameStatus == MiniGameStatus::CanCollect;
}

} // namespace

NYRA_COMPONENT(EpisodeDetailedView)

void EpisodeDetailedView::Describe(Fields& fields) {
    fields.Required("numberBar", numberBar);
    fields.Required("titleText", titleText);
    fields.Required("descriptionText", descriptionText);
    fields.Required("playButtonText", playButtonText);
    fields.Required("playButtonImage", playButtonImage);
    fields.Required("playButtonSprites", playButtonSprites);
    fields.Required("energyText", energyText);
    fields.Required("energyTarget", energyTarget);
    fields.Required("energyAnimator", energyAnimator);
    fields.Required("energyBar", energyBar);
    fields.Required("starScoreBar", starScoreBar);
    fields.Required("episodeImage", episodeImage);
    fields.Required("episodeImageGroup", episodeImageGroup);
    fields.Required("boostersPanel", boostersPanel);
    fields.Required("boosterViews", boosterViews);
    // These two may be left out because their members start with usable values, 373 and 235.
    fields.Optional("starScoreBarTargetPos", starScoreBarTargetPos);
    fields.Optional("titleTargetPos", titleTargetPos);
    fields.Action("PlayClick", [this] { PlayClick(); });
    fields.Action("OnDescriptionButtonDown", [this] { ShowWholeDescription(true); });
    fields.Action("OnDescriptionButtonUp", [this] { ShowWholeDescription(false); });
}

void EpisodeDetailedView::Inject(Container& services) {
    services.Fill(levelSystemController, assetLoader, assetDownloader, progressFeatureManager);
    launcher.Inject(services);
}

void EpisodeDetailedView::Initialize(EpisodeModel episode, Ref<ISecretObjectFoundHolder> holder,
                                     MiniGameModelList miniGames) {
    episodeModel = std::move(episode);
    miniGameModelList = std::move(miniGames);
    // This replaces the whole request, so level and miniGame are empty until Refresh fills them
    // in. Refresh therefore has to come after it.
    playTarget = {.holder = std::move(holder), .energyTarget = energyTarget, .energyAnimator = energyAnimator};
    Refresh();
    // Ends the lifetime given to the previous load before a new one starts, so that a slow
    // thumbnail of an earlier episode doesn't replace this one.
    imageLoad.Reset();
    SetImage(imageLoad).Forget();
}

void EpisodeDetailedView::Dispose() {
    // Drops a start that is still waiting for its download or its video offer. Energy that has
    // already been paid still leads to its game.
    launcher.Cancel();
    for (const auto& booster : boosterViews) {
        booster->Dispose();
    }
}

void EpisodeDetailedView::Refresh() {
    // The level is looked up anew each time, while episodeModel stays the copy passed to
    // Initialize.
    playTarget.level = levelSystemController->GetLevel(episodeModel.storyId, episodeModel.episodeId);
    CheckMiniGame();
    SetTitle(episodeModel.storyId, episodeModel.episodeId);
    descriptionText->SetTag(StoryEpisodePrefixCapital(episodeModel.storyId, episodeModel.episodeId) + "_Description");
    starScoreBar->Initialize(episodeModel.targetCandy, static_cast<float>(episodeModel.candy));
    for (const auto& booster : boosterViews) {
        booster->Initialize();
    }
}

void EpisodeDetailedView::CheckMiniGame() {
    // The first match in list order wins, whichever of the two states it is in. If the second
    // entry can be collected and the third can be played, Play collects the second.
    const auto miniGame = std::ranges::find_if(*miniGameModelList, IsOnOffer);
    if (miniGame == miniGameModelList->end()) {
        // The mini-game must be set or cleared before SetButton, which reads the energy cost from
        // playTarget.
        playTarget.miniGame.reset();
        SetButton(LevelFace);
    } else {
        playTarget.miniGame = *miniGame;
        SetButton(miniGame->miniGameStatus == MiniGameStatus::CanCollect ? CollectFace : MiniGameFace);
    }
    // Boosters are offered for levels only, so a mini-game on offer hides them and the description
    // gets the taller size.
    isBoosterShowing = !playTarget.miniGame && progressFeatureManager->IsAnyBoosterUnlocked();
    boostersPanel->SetActive(isBoosterShowing);
    SetDescriptionSize(isBoosterShowing);
}

// Jumps to the closed look without animating. The values match the ends of the closing tweens, so
// a change here needs the same change in Transform or CloseMoveAnimation.
void EpisodeDetailedView::ResetView() {
    GetNode().SetAnchoredPosition({GetNode().Size().x / 2, 0});
    descriptionText->GetNode().Require<Label>().SetAlpha(0);
    episodeImageGroup->SetAlpha(1);
    boostersPanel->SetAlpha(0);
    starScoreBar->GetNode().SetLocalScale(1);
    starScoreBar->GetNode().SetAnchoredPosition({0, starScoreBarRtPos});
    titleText->GetNode().SetAnchoredPosition({0, titleRtPos});
    energyAnimator->GetNode().SetAnchoredPosition({0, EnergyHiddenY});
}

Task<> EpisodeDetailedView::Open() {
    return WhenAll(OpenMoveAnimation(), OpenTransformAnimation());
}

Task<> EpisodeDetailedView::Close() {
    return WhenAll(CloseMoveAnimation(), CloseTransformAnimation());
}

void EpisodeDetailedView::OnCreate() {
    // Remembers the heights from the layout before a tween moves these nodes. ResetView and
    // closing return to them, and until this has run both are 0.
    starScoreBarRtPos = starScoreBar->GetNode().AnchoredPosition().y;
    titleRtPos = titleText->GetNode().AnchoredPosition().y;
}

Task<> EpisodeDetailedView::OpenMoveAnimation() {
    return Tweens::AnchorMoveX(GetNode(), OpenX, AnimationTime).AsTask();
}

Task<> EpisodeDetailedView::OpenTransformAnimation() {
    return Transform(true);
}

Task<> EpisodeDetailedView::CloseMoveAnimation() {
    // The details get a head start of 0.1 s before the page slides away, so closing takes 0.3 s in
    // all against 0.2 s for opening.
    return Tweens::AnchorMoveX(GetNode(), GetNode().Size().x / 2, AnimationTime).SetDelay(CloseMoveDelay).AsTask();
}

Task<> EpisodeDetailedView::CloseTransformAnimation() {
    return Transform(false);
}

void EpisodeDetailedView::SetTitle(int storyId, int episodeId) {
    titleText->SetTag(StoryEpisodePrefixCapital(storyId, episodeId));
    numberBar->Show(episodeModel);
}

void EpisodeDetailedView::SetDescriptionSize(bool padding) {
    Node& description = descriptionText->GetNode();
    description.SetSize({description.Size().x, padding ? ShortDescriptionHeight : FullDescriptionHeight});
}

Task<> EpisodeDetailedView::SetImage(Lifetime& /*owner*/) {
    // The sprite is set only once the thumbnail has arrived, and until then the image keeps what
    // it had.
    episodeImage->SetSprite(co_await Util::Extensions::AssetLoaderExtensions::GetThumbnail(
        *assetLoader, *assetDownloader, episodeModel.storyId, episodeModel.episodeId, true));
}

void EpisodeDetailedView::SetButton(Face face) {
    // The face is the index into the sprites: 0 for a mini-game, 1 for a level, 2 for collecting.
    // With fewer than three sprites, at() throws for a missing face.
    playButtonImage->SetSprite(playButtonSprites.at(face));
    playButtonText->SetTag(face == CollectFace ? "collect" : "play");
    // Collecting costs no energy, so the bar with the price is hidden.
    energyBar->SetActive(face != CollectFace);
    energyText->SetText(std::to_string(playTarget.EnergyCost()));
}

void EpisodeDetailedView::ShowWholeDescription(bool whole) {
    // Without boosters the description already has its full height, so holding it changes nothing.
    // With them it grows from 270 to 505 while held. Only the panel's alpha changes, which leaves
    // the choice made by CheckMiniGame alone.
    if (isBoosterShowing) {
        boostersPanel->SetAlpha(whole ? 0 : 1);
        SetDescriptionSize(!whole);
    }
}

Task<> EpisodeDetailedView::Transform(bool open) {
    // The description and boosters fade against the episode image: open gives them 1 and the image
    // 0, closed the reverse.
    const float detailsAlpha = open ? 1 : 0;
    Tweens::Fade(descriptionText->GetNode().Require<Label>(), detailsAlpha, AnimationTime);
    Tweens::Fade(*boostersPanel, detailsAlpha, AnimationTime);
    Tweens::Fade(*episodeImageGroup, 1 - detailsAlpha, AnimationTime);
    Tweens::Scale(starScoreBar->GetNode(), open ? OpenStarScale : 1, AnimationTime);
    Tweens::AnchorMoveY(starScoreBar->GetNode(), open ? starScoreBarTargetPos : starScoreBarRtPos, AnimationTime);
    Tweens::AnchorMoveY(titleText->GetNode(), open ? titleTargetPos : titleRtPos, AnimationTime);
    // All these tweens start together and last equally long, so waiting for this last one is
    // enough.
    return Tweens::AnchorMoveY(energyAnimator->GetNode(), open ? EnergyShownY : EnergyHiddenY, AnimationTime).AsTask();
}

} // namespace Com::Pelvanto::Nyra::StoryScreens
