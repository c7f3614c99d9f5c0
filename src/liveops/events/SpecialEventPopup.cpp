/*
 * Runs an event's popup as a case file that is either closed or open, with hasDetails telling
 * which. OnOpening loads the episode, the story and the mini games and hands them to the views;
 * OnOpened then shows the mini games and may open the file by itself. Play and close clicks depend
 * on hasDetails: the first play opens the file and the next goes to the episode view, while
 * closing steps back the same way.
 */
#include "liveops/events/SpecialEventPopup.h"

#include "content/audio/Sounds.h"
#include "core/analytics/AnalyticsConstants.h"
#include "liveops/events/EventModel.h"
#include "liveops/events/SpecialEventDetailView.h"
#include "platform/async/Wait.h"
#include "platform/scene/Fields.h"
#include "platform/text/Label.h"
#include "platform/ui/CanvasGroup.h"
#include "progression/ILevelSystemController.h"
#include "progression/clues/MiniGameListView.h"
#include "progression/clues/SecretObjectFoundView.h"
#include "ui/bars/TimeLeft.h"
#include "ui/popups/panels/AnimatedFile.h"

namespace Com::Pelvanto::Nyra::Popup::SpecialEventPopup {

using namespace AnalyticsSystem::AnalyticsConstants;
using PopupSystem::PopupArgs;

namespace {

constexpr float PageSoundDelay = 0.2F;

} // namespace

NYRA_COMPONENT(SpecialEventPopup)

void SpecialEventPopup::Describe(Fields& fields) {
    BasePromptPopup::Describe(fields);
    fields.Required("file", file);
    fields.Required("timeText", timeText);
    fields.Required("secretObjectFoundView", secretObjectFoundView);
    fields.Required("episodeView", episodeView);
    fields.Required("miniGameView", miniGameView);
    fields.Required("miniGameViewGroup", miniGameViewGroup);
    // The card, which is nearer to the button, has a PlayClick too.
    fields.Action("EventPlayClick", [this] { PlayClick(); });
}

Task<> SpecialEventPopup::OnOpening(PopupArgs args) {
    co_await BasePromptPopup::OnOpening(args);
    // The mini games stay invisible until OnOpened, and PlayCloseAnimation hides them again, so
    // they take no part in either animation.
    miniGameViewGroup->SetAlpha(0);
    // An instance that is opened again must start with a closed file, whatever state it was left
    // in.
    hasDetails = false;
    const auto& event = args.Get<LiveSystem::EventPtr>("eventModel");
    autoEpisode = args.Get<bool>("autoEpisode");
    episodeModel = levelSystemController->GetEpisode(event->storyId, 0);
    // Throws when the story is unknown. EventManager publishes only events whose story exists, so
    // an event from its list passes.
    storyModel = levelSystemController->GetStory(event->storyId).value();

    secretObjectFoundView->Hide();
    // Comes after episodeModel is set, which selects the mini games, and before the views are
    // given the list.
    GetMiniGameData();
    episodeView->Initialize(episodeModel, *this, miniGameModelList);
    miniGameView->Initialize(storyModel, *this, miniGameModelList);
    Nyra::UI::ShowTimeLeft(WhileOpen(), timeText, event->CalculatedTimeLeft());
    file->ResetView();
    LogEvent(AnalyticsWaitingUserInput);
}

Task<> SpecialEventPopup::OnOpened(PopupArgs args) {
    co_await BasePromptPopup::OnOpened(std::move(args));
    miniGameViewGroup->SetAlpha(1);
    // Not awaited: the file may open further popups, which it cannot while this one is still opening.
    if (autoEpisode) {
        ShowDetails(WhileOpen()).Forget();
    }
}

Task<> SpecialEventPopup::OnClosed() {
    miniGameView->Dispose();
    episodeView->Dispose();
    return BasePromptPopup::OnClosed();
}

Task<> SpecialEventPopup::PlayCloseAnimation() {
    miniGameViewGroup->SetAlpha(0);
    return BasePromptPopup::PlayCloseAnimation();
}

void SpecialEventPopup::PlayClick() {
    // ShowDetails sets hasDetails as the file starts to open, not once it is open.
    if (hasDetails) {
        episodeView->PlayClick();
    } else {
        LogEvent(AnalyticsPlay);
        ShowDetails(WhileOpen()).Forget();
    }
}

void SpecialEventPopup::CloseClick() {
    if (hasDetails) {
        HideDetails(WhileOpen()).Forget();
        LogEvent(AnalyticsClose);
    } else {
        BasePromptPopup::CloseClick();
    }
}

void SpecialEventPopup::Refresh() {
    GetMiniGameData();
    episodeView->CheckMiniGame();
}

void SpecialEventPopup::RefreshMiniGames() {
    // Before an opening there is no episode or story to read, so a call to a closed popup is
    // ignored.
    if (IsOpen()) {
        GetMiniGameData();
        miniGameView->Initialize(storyModel, *this, miniGameModelList);
        episodeView->Refresh();
    }
}

// Overwrites the contents and keeps the vector, so whoever shares miniGameModelList sees the new
// games without being handed it again. Refresh relies on this, as it passes no list on.
void SpecialEventPopup::GetMiniGameData() {
    *miniGameModelList = levelSystemController->GetMiniGames(episodeModel);
}

Task<> SpecialEventPopup::ShowDetails(Lifetime& opening) {
    // Blocked before the first wait, so a second click cannot reach PlayClick while the file is
    // moving and start the episode at once.
    BlockClicks();
    hasDetails = true;
    // Sounds 0.2 seconds into the opening, alongside the animation awaited below. The delay
    // belongs to this opening of the popup.
    After(opening, PageSoundDelay, Clock::Scaled, [this] { PlaySoundFx(SoundSystem::Sounds::PageFlip); });
    co_await file->Open();
    // Clicks return only after this phase of the frame, and not at the moment the file reports
    // that it is open.
    co_await Yield(Phase::LastPostLateUpdate);
    BlockClicks(false);
}

Task<> SpecialEventPopup::HideDetails(Lifetime& /*opening*/) {
    BlockClicks();
    // Cleared before the file has closed. Clicks stay blocked until then, so the next play click
    // finds a closed file and opens it.
    hasDetails = false;
    PlaySoundFx(SoundSystem::Sounds::PageFlip);
    co_await file->Close();
    BlockClicks(false);
}

} // namespace Com::Pelvanto::Nyra::Popup::SpecialEventPopup
