#include "tutorials/home/HomeTutorialController.h"

#include "platform/async/Wait.h"
#include "ui/popups/IPopupController.h"
#include "ui/popups/PopupConstants.h"

namespace Com::Pelvanto::Nyra::Tutorial {

Task<> HomeTutorialController::Reopen(Lifetime& /*stepLifetime*/) {
    using PopupSystem::PopupConstants::TutorialPopup;
    // The screen beneath hears of the same popup, and must have had its turn.
    co_await NextFrame();
    if (popupController->IsPopupActive(TutorialPopup) ||
        co_await popupController->OpenTopAsync(TutorialPopup, {{"continueTutorial", true}}, true)) {
        OnNext();
    } else {
        SkipTutorial();
    }
}

} // namespace Com::Pelvanto::Nyra::Tutorial
