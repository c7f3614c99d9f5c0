/*
 * Runs the map's tab on top of the base tab: it switches the world and its camera on for opening
 * and off after closing, and slides them together with the base's own animation. Once open, it may
 * show the daily challenge tutorial.
 */
#include "home/map/MapUIController.h"

#include "core/config/TutorialUtility.h"
#include "core/flow/GameManager.h"
#include "liveops/challenge/IDailyChallengeManager.h"
#include "platform/async/Wait.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"
#include "progression/ILevelSystemController.h"
#include "progression/features/ProgressFeatureManager.h"
#include "ui/popups/PopupControllerExtensions.h"

namespace Com::Pelvanto::Nyra::Map {

NYRA_COMPONENT(MapUIController)

void MapUIController::Describe(Fields& fields) {
    BaseUIController::Describe(fields);
    fields.Required("mapCamera", mapCamera);
    fields.Required("mapArea", mapArea);
}

void MapUIController::Inject(Container& services) {
    services.Fill(gameManager, progressFeatureManager, levelSystemController, dailyChallengeManager, popupController);
}

Task<> MapUIController::OnOpening(Args args) {
    // Allows the tutorial once more for this opening.
    isTutorialShown = false;
    // The world has to be on before the slide starts, or there would be nothing to see moving in.
    ShowWorld(true);
    return BaseUIController::OnOpening(std::move(args));
}

Task<> MapUIController::AnimateIn(bool left, int oldIndex) {
    // Both slides run at once, and the task ends with the slower one. The map area moves by the
    // width of the camera's view.
    return WhenAll(BaseUIController::AnimateIn(left, oldIndex),
                   SlideIn(*mapArea, ViewWidth(*mapCamera), left, oldIndex));
}

Task<> MapUIController::AnimateOut(bool left, int newIndex) {
    return WhenAll(BaseUIController::AnimateOut(left, newIndex),
                   SlideOut(*mapArea, ViewWidth(*mapCamera), left, newIndex));
}

bool MapUIController::IsDailyChallengeTutorialDue() const {
    const bool hasOpenChallenge =
        std::ranges::any_of(dailyChallengeManager->DailyChallenges(), &LiveSystem::DailyChallengeModel::IsPlayable);
    // Three conditions must hold: tutorials are on, the feature manager agrees, given whether a
    // challenge is playable, and the active building's intro dialog has been read.
    return Util::TutorialUtility::ShowTutorials() &&
           progressFeatureManager->ShowDailyChallengeTutorial(hasOpenChallenge) &&
           levelSystemController->GetMetaBuilding(gameManager->ActiveMetaBuilding().Value()).isIntroDialogRead;
}

void MapUIController::CheckDailyChallengeTutorial() {
    // A check that finds nothing due leaves the flag unset, so a later call in the same opening
    // can still show the tutorial.
    if (!isTutorialShown && IsDailyChallengeTutorialDue()) {
        isTutorialShown = true;
        PopupSystem::PopupControllerExtensions::ShowTutorialPopup(*popupController,
                                                                  PopupSystem::TutorialType::DailyChallenge);
    }
}

void MapUIController::ShowWorld(bool show) const {
    mapCamera->SetActive(show);
    mapArea->SetActive(show);
}

} // namespace Com::Pelvanto::Nyra::Map
