/*
 * Runs the case file popup from opening to closing and keeps its two pages on the same data.
 * OnOpening loads the models and the mini-game list before it sets up the views, and the animation
 * then plays on its own after OnOpened. When a mini-game changes something, RefreshMiniGames
 * reloads the list, redraws both pages and closes the popup if the episode's completion has
 * changed. The manualClose flag picks between folding the file away and the plain closing of the
 * base class.
 */
#include "progression/episode/EpisodePopup.h"

#include "content/audio/Sounds.h"
#include "content/camera/StaticCameraStack.h"
#include "content/camera/UIBlurEffect.h"
#include "core/config/TutorialUtility.h"
#include "core/flow/GameManager.h"
#include "core/util/Raise.h"
#include "home/tabs/DashboardTabGroup.h"
#include "home/tabs/DashboardViewType.h"
#include "platform/async/Wait.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "progression/ILevelSystemController.h"
#include "progression/clues/Analysis.h"
#include "progression/clues/MiniGameListView.h"
#include "progression/clues/SecretObjectFoundView.h"
#include "progression/episode/EpisodeDetailedView.h"
#include "ui/popups/PopupControllerExtensions.h"
#include "ui/popups/panels/AnimatedFile.h"

namespace Com::Pelvanto::Nyra::StoryScreens {

using namespace LevelSystem;
using namespace PopupSystem;
using CameraSystem::StaticCameraStack::CullBelowCameraControllers;

namespace {

constexpr float PageSoundDelay = 0.2F;
constexpr float BlurDelay = 0.2F;
constexpr float BlurFadeTime = 0.4F;
constexpr float SelfCloseDelay = 0.05F;

// Holds for the very first mini-game alone, and only while it can still be played and tutorials
// are on.
bool HasClueTutorial(const MiniGameModel& miniGame) {
    return miniGame.miniGameId == ILevelSystemController::GetMiniGameId(0, 0, 0) &&
           miniGame.miniGameStatus == MiniGameStatus::CanPlay && Util::TutorialUtility::ShowTutorials();
}

} // namespace

NYRA_COMPONENT(EpisodePopup)

void EpisodePopup::Describe(Fields& fields) {
    BasePopupExtended::Describe(fields);
    fields.Required("file", file);
    fields.Required("episodeView", episodeView);
    fields.Required("miniGameView", miniGameView);
    fields.Required("secretObjectFoundView", secretObjectFoundView);
}

void EpisodePopup::Inject(Container& services) {
    BasePopupExtended::Inject(services);
    services.Fill(levelSystemController);
}

Task<> EpisodePopup::OnOpening(PopupArgs args) {
    GetCanvasGroup().SetAlpha(1);
    co_await Yield(Phase::LastPostLateUpdate);
    manualClose = false;
    episodeModel = args.Get<EpisodeModel>("episodeModel");
    storyModel = levelSystemController->GetStory(episodeModel.storyId).value_or(StoryModel{});
    dashboardTabGroup = args.GetOr<Ref<Dashboard::UI::DashboardTabGroup>>("dashboardTabGroup");
    position = args.Has("position") ? std::optional(args.Get<Vec3>("position")) : std::nullopt;
    // Scales from the size remembered in OnCreate, not the current one. Opening twice with 0.5
    // gives half size both times, not a quarter.
    file->SetCloseScale(fileScale * args.GetOr("scale", 1.0F));

    secretObjectFoundView->Hide();
    // The list must be filled before the views are initialized, as both work from it.
    GetMiniGameData();
    episodeView->Initialize(episodeModel, *this, miniGameModelList);
    miniGameView->Initialize(storyModel, *this, miniGameModelList);
    file->ResetView();
}

Task<> EpisodePopup::OnOpened(PopupArgs args) {
    co_await BasePopupExtended::OnOpened(std::move(args));
    // Not awaited, so the popup counts as opened while the file is still unfolding. The animation
    // is given the lifetime of this opening.
    PlayOpenAnimation(WhileOpen()).Forget();
}

Task<> EpisodePopup::OnClosing() {
    // Done for both ways of closing, so that the cameras below draw again while the popup leaves.
    CullBelowCameraControllers(UICamera(), false);
    if (!manualClose) {
        co_await BasePopupExtended::OnClosing();
        co_return;
    }
    BlockClicks();
    PlaySoundFx(SoundSystem::Sounds::PageFlip);
    uiBlurEffect->HideBlur();
    co_await file->Close();
}

Task<> EpisodePopup::OnClosed() {
    miniGameView->Dispose();
    episodeView->Dispose();
    return BasePopupExtended::OnClosed();
}

void EpisodePopup::ClosePopup(PopupArgs args) {
    manualClose = true;
    BasePopupExtended::ClosePopup(std::move(args));
}

void EpisodePopup::Refresh() {
    // The light version: it reloads the list and lets the button choose again, without setting up
    // the pages anew.
    GetMiniGameData();
    episodeView->CheckMiniGame();
}

void EpisodePopup::RefreshMiniGames() {
    // The launcher hands this out as a callback to mini-games, so it can arrive after the popup
    // has closed.
    if (!IsOpen()) {
        return;
    }
    GetMiniGameData();
    miniGameView->Initialize(storyModel, *this, miniGameModelList);
    episodeView->Refresh();
    CheckCompletion().Forget();
}

void EpisodePopup::OnCreate() {
    BasePopupExtended::OnCreate();
    fileScale = file->CloseScale();
}

// Replaces the contents of the shared list, not the handle to it. The episode page thus sees the
// new entries through the handle it was given, and Refresh needs no new Initialize.
void EpisodePopup::GetMiniGameData() {
    *miniGameModelList = levelSystemController->GetMiniGames(episodeModel);
}

Task<> EpisodePopup::PlayOpenAnimation(Lifetime& owner) {
    // Taps stay blocked until the blur and the file have both finished. The blur alone waits 0.2 s
    // and then fades for 0.4 s.
    BlockClicks();
    After(owner, PageSoundDelay, Clock::Scaled, [this] { PlaySoundFx(SoundSystem::Sounds::PageFlip); });
    co_await WhenAll(FadeBlurIn(owner), file->Open(position));
    // The end of a story closes the file as part of its opening.
    if (IsOpen()) {
        // Culling waits until the file is fully open. Had the popup closed meanwhile, OnClosing
        // would already have turned it off, and turning it on here would leave it on.
        CullBelowCameraControllers(UICamera(), true);
        BlockClicks(false);
        co_await CheckTutorial();
    }
}

Task<> EpisodePopup::FadeBlurIn(Lifetime& /*owner*/) {
    // Made transparent before the blur is shown, or it would appear at once and not fade in.
    uiBlurEffect->GetImage().SetAlpha(0);
    co_await Delay(BlurDelay);
    co_await uiBlurEffect->ShowBlur(false);
    co_await Tweens::Fade(uiBlurEffect->GetImage(), 1, BlurFadeTime);
}

Task<> EpisodePopup::CheckTutorial() {
    // At most one tutorial is shown per call, and the clue tutorial goes first.
    if (std::ranges::any_of(*miniGameModelList, HasClueTutorial)) {
        return PopupControllerExtensions::ShowTutorialPopupTopAsync(*popupController, TutorialType::Clue);
    }
    if (std::ranges::any_of(*miniGameModelList, Analysis::HasSpeedUpTutorial)) {
        return PopupControllerExtensions::ShowTutorialPopupTopAsync(*popupController, TutorialType::SpeedUp);
    }
    return {};
}

Task<> EpisodePopup::CheckCompletion() {
    co_await CheckTutorial();
    // Compares the present state with the copy taken at opening. Incomplete then and complete now
    // closes the popup, while an episode that was already complete stays open.
    if (levelSystemController->GetEpisode(episodeModel.storyId, episodeModel.episodeId).isCompleted ==
        episodeModel.isCompleted) {
        co_return;
    }
    const Finally blocked = Util::Raise(gameManager->BlockAllClick());
    co_await Delay(SelfCloseDelay);
    // Set here because ClosePopupAsync is called directly, not the ClosePopup above that sets it.
    // Without it, OnClosing would skip folding the file.
    manualClose = true;
    // The tab group is optional in the popup's arguments, so the story tab is only asked for when
    // there is one and the popup did close.
    if (co_await ClosePopupAsync() && dashboardTabGroup) {
        dashboardTabGroup->ProcessMessage(Dashboard::UI::StoryTab);
    }
}

} // namespace Com::Pelvanto::Nyra::StoryScreens
