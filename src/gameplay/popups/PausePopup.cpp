/*
 * Holds game time from the start of its opening until the player continues. The arguments are read
 * once, at opening, and kept for the two buttons. Going home takes a second step, a yes or no
 * question, so a stray tap does not end the level.
 */
#include "gameplay/popups/PausePopup.h"

#include "content/audio/Sounds.h"
#include "core/flow/GameManager.h"
#include "platform/scene/Fields.h"
#include "ui/popups/warning/WarningProperties.h"

namespace Com::Pelvanto::Nyra::Gameplay {

using namespace PopupSystem;

NYRA_COMPONENT(PausePopup)

void PausePopup::Describe(Fields& fields) {
    BaseTweenAnimatedPopup::Describe(fields);
    fields.Action("ContinueClick", [this] { ContinueClick(); });
    fields.Action("HomeClick", [this] { HomeClick(); });
}

Task<> PausePopup::OnOpening(PopupArgs args) {
    HoldTimeScale();
    // This and the action have to be read before args is moved into the base call.
    dashboardOpenStatus = args.GetOr("dashboardOpenStatus", Manager::DashboardOpenStatus::FromGame);
    continueAction = args.GetAction("continueAction");
    return BaseTweenAnimatedPopup::OnOpening(std::move(args));
}

Task<> PausePopup::OnOpened(PopupArgs args) {
    co_await BaseTweenAnimatedPopup::OnOpened(args);
    PlaySoundFx(SoundSystem::Sounds::Popup);
}

void PausePopup::ContinueClick() {
    // Gives up this popup's hold on time before continueAction runs, so the action does not start
    // under it.
    ReleaseTimeScale();
    ClosePopup();
    PlaySoundFx(SoundSystem::Sounds::Popup);
    continueAction();
}

void PausePopup::HomeClick() {
    const auto home = Guard([this] { gameManager->OpenDashboard(dashboardOpenStatus); });
    // Just "yes" carries an action. After "no" the pause popup is still there, as nothing here
    // closes it or releases its hold on time.
    OpenWarning(*popupController, {.reason = "Pause Popup. Confirm Exit",
                                   .titleTag = "confirmExit",
                                   .descriptionTag = "confirmExitDecription",
                                   .buttons = {{.buttonType = WarningButtonType::Green, .action = home, .tag = "yes"},
                                               {.buttonType = WarningButtonType::Orange, .tag = "no"}}})
        .Forget();
}

} // namespace Com::Pelvanto::Nyra::Gameplay
