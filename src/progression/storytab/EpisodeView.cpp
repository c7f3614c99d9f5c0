/*
 * Shows one episode on a pooled card and opens its case file popup, either at once on a click or
 * through the popup queue. SetEpisode fetches the model that the number, stars and lock state are
 * drawn from, and OpenBook hands that same model to the popup. The flag `isSelected` links
 * OpenBook to the popup events: the card that asked is the one that hides its panel when the popup
 * opens. Initialize must run before Refresh or OpenBook, since both rely on the stored model.
 */
#include "progression/storytab/EpisodeView.h"

#include "content/language/LanguageBase.h"
#include "core/util/ProjectConstants.h"
#include "home/tabs/DashboardTabGroup.h"
#include "platform/scene/Fields.h"
#include "progression/ILevelSystemController.h"
#include "progression/episode/BlockingWarning.h"
#include "progression/episode/EpisodeNumberBar.h"
#include "progression/storytab/CardPicture.h"
#include "ui/bars/StarScoreBar.h"
#include "ui/layout/UIScaler.h"
#include "ui/popups/queue/PopupQueueExtension.h"

namespace Com::Pelvanto::Nyra::StoryScreens {

using namespace PopupSystem;
using namespace Revizidur::PopupSystem;

namespace {

constexpr int QueuePriority = 1000;

bool IsCaseFile(const Ref<IPopup>& popup) {
    return popup && popup->PopupKey() == PopupConstants::EpisodePopup;
}

} // namespace

NYRA_COMPONENT(EpisodeView)

void EpisodeView::Describe(Fields& fields) {
    StoryCard::Describe(fields);
    fields.Required("numberBar", numberBar);
    fields.Required("picture", picture);
    fields.Required("titleText", titleText);
    fields.Required("starScoreBar", starScoreBar);
    fields.Required("lockedPanel", lockedPanel);
    fields.Required("unlockedPanel", unlockedPanel);
    fields.Required("panel", panel);
    fields.Action("PlayClick", [this] { PlayClick(); });
}

void EpisodeView::Inject(Container& services) {
    services.Fill(levelSystemController, popupController, gameManager);
}

void EpisodeView::Initialize(int storyId, int episodeId, Ref<UI::UIScaler> scaler,
                             Ref<Dashboard::UI::DashboardTabGroup> tabs) {
    uiScaler = std::move(scaler);
    dashboardTabGroup = std::move(tabs);
    // A pooled card may come back with its flag set or its panel hidden from earlier use, so both
    // are put back here.
    isSelected = false;
    panel->SetActive(true);
    picture->Show(storyId, episodeId, true);
    titleText->SetTag(Util::Constants::ProjectConstants::StoryEpisodePrefixCapital(storyId, episodeId));
    SetEpisode(storyId, episodeId);
}

void EpisodeView::Refresh() {
    // The ids go by value, so they hold while SetEpisode overwrites the model they came from.
    SetEpisode(episodeModel.storyId, episodeModel.episodeId);
}

void EpisodeView::PlayClick() {
    if (episodeModel.isLocked) {
        OpenBlockingWarning(
            *gameManager, *popupController,
            WarningProperties::Information("lockedEpisodeWarningTitle", "lockedEpisodeWarningDescription"))
            .Forget();
    } else {
        OpenBook(true).Forget();
    }
}

Task<> EpisodeView::OpenBook(bool immediately) {
    // A second call while the first request is pending ends here, so a double click asks for one
    // popup.
    if (std::exchange(isSelected, true)) {
        co_return;
    }
    const PopupArgs args{{"dashboardTabGroup", dashboardTabGroup},
                         {"episodeModel", episodeModel},
                         {"position", GetNode().Position()},
                         {"scale", uiScaler ? uiScaler->CurrentScale() : 1.0F}};
    if (immediately) {
        co_await popupController->OpenTopAsync(PopupConstants::EpisodePopup, args);
        // By now the open event has normally cleared the flag. Clearing it again keeps the card
        // clickable if that event never came.
        isSelected = false;
    } else {
        // The flag stays set after this, because the popup may open much later and the open event
        // must still find the card that asked.
        co_await PopupQueueExtension::AddPopupToOpenQueue(*popupController, PopupConstants::EpisodePopup, args,
                                                          QueuePriority);
    }
}

void EpisodeView::OnCreate() {
    popupController->OnPopupOpen().Subscribe(*this, [this](const PopupData& data) {
        // Every card hears this event. The exchange is true just for the card that asked, so the
        // others keep their panels, and it uses up the request at the same time.
        if (IsCaseFile(data.activePopup) && std::exchange(isSelected, false)) {
            panel->SetActive(false);
        }
    });
    popupController->OnPopupClose().Subscribe(*this, [this](const PopupData& data) {
        if (IsCaseFile(data.previousPopup)) {
            isSelected = false;
            panel->SetActive(true);
        }
    });
}

void EpisodeView::SetEpisode(int storyId, int episodeId) {
    episodeModel = levelSystemController->GetEpisode(storyId, episodeId);
    numberBar->Show(episodeModel);
    starScoreBar->Initialize(episodeModel.targetCandy, static_cast<float>(episodeModel.candy));
    lockedPanel->SetActive(episodeModel.isLocked);
    unlockedPanel->SetActive(!episodeModel.isLocked);
}

} // namespace Com::Pelvanto::Nyra::StoryScreens
