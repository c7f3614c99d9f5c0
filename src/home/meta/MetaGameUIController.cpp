/*
 * Manages the mansion tab: its world, its continue button and the way it slides in and out.
 * Opening switches the game camera and area on before the base class animates, and closing
 * switches them off again. The manager supplies two callbacks through InitializeMeta, one for a
 * repair and one for the opened tab, and must do so before the tab opens. The pulse of the
 * continue button lives in `pulse`, with a flag that keeps a running one from being restarted.
 */
#include "home/meta/MetaGameUIController.h"

#include "core/config/TutorialUtility.h"
#include "home/buttons/TabButtons.h"
#include "home/meta/repair/FixMenu.h"
#include "platform/async/Wait.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Tweens.h"
#include "progression/features/ProgressFeatureManager.h"
#include "ui/popups/PopupControllerExtensions.h"

namespace Com::Pelvanto::Nyra::MetaGame {

using Dashboard::UI::MetaGameTab;

namespace {

constexpr float PulseDelay = 1;
constexpr float PulseScale = 1.1F;
constexpr float PulseSeconds = 0.7F;

} // namespace

NYRA_COMPONENT(MetaGameUIController)

void MetaGameUIController::Describe(Fields& fields) {
    BaseUIController::Describe(fields);
    fields.Required("gameCamera", gameCamera);
    fields.Required("gameArea", gameArea);
    fields.Required("fixMenu", fixMenu);
    fields.Required("comingSoonPanel", comingSoonPanel);
    fields.Required("continueButton", continueButton);
}

void MetaGameUIController::Inject(Container& services) {
    services.Fill(progressFeatureManager, popupController);
}

void MetaGameUIController::InitializeMeta(std::function<void(int)> onFix, std::function<void()> opened) {
    onOpened = std::move(opened);
    ShowComingSoon(false);
    fixMenu->Initialize(std::move(onFix));
}

Task<> MetaGameUIController::OnOpening(Args args) {
    // Comes before the base class, so that the room is already visible while it slides in.
    ShowWorld(true);
    return BaseUIController::OnOpening(std::move(args));
}

void MetaGameUIController::OnOpened() {
    onOpened();
    // A dialog that has just begun has put the tab away; the tutorial then waits for the next visit.
    if (IsActive() && progressFeatureManager->ShowBoxTutorial() && Util::TutorialUtility::ShowTutorials()) {
        PopupSystem::PopupControllerExtensions::ShowTutorialPopup(*popupController, PopupSystem::TutorialType::Box);
    }
}

void MetaGameUIController::OnClosed() {
    // Stops the pulse with the tab; the manager's check on the next opening decides whether it
    // starts again.
    ResetContinueButton();
    ShowWorld(false);
}

Task<> MetaGameUIController::AnimateIn(bool left, int /*oldIndex*/) {
    // The controls and the room are separate things, so both slides run side by side, and the task
    // ends when both are done.
    return WhenAll(BaseUIController::AnimateIn(left, MetaGameTab),
                   SlideIn(*gameArea, ViewWidth(*gameCamera), left, MetaGameTab));
}

Task<> MetaGameUIController::AnimateOut(bool left, int /*newIndex*/) {
    return WhenAll(BaseUIController::AnimateOut(left, MetaGameTab),
                   SlideOut(*gameArea, ViewWidth(*gameCamera), left, MetaGameTab));
}

void MetaGameUIController::ContinueButtonShow(bool show) const {
    continueButton->Show(show);
}

void MetaGameUIController::AnimateContinueButton() {
    // CheckFirstItem calls this on every change, and a restart each time would make the pulse
    // stutter. The flag goes up only when the tween starts, so a call before that begins the delay
    // afresh.
    if (isContinueButtonAnimate) {
        return;
    }
    ResetContinueButton();
    Tweens::Scale(continueButton->GetNode(), PulseScale, PulseSeconds)
        .SetDelay(PulseDelay)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::Forever, LoopType::Yoyo)
        .OnStart(pulse, [this] { isContinueButtonAnimate = true; })
        .OwnedBy(pulse);
}

void MetaGameUIController::ResetContinueButton() {
    // The tween has to end before the scale is put back, or it would go on to overwrite it. This
    // also makes the method harmless when nothing is pulsing.
    pulse.Reset();
    isContinueButtonAnimate = false;
    continueButton->GetNode().SetLocalScale(1);
}

void MetaGameUIController::ShowWorld(bool show) const {
    // Camera and area are switched together, so the room is neither drawn nor active while another
    // tab is open.
    gameCamera->SetActive(show);
    gameArea->SetActive(show);
}

} // namespace Com::Pelvanto::Nyra::MetaGame
