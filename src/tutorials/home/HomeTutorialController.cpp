#include "tutorials/home/HomeTutorialController.h"

#include "platform/async/Wait.h"
#include "platform/ui/Image.h"
#include "ui/popups/IPopupController.h"
#include "ui/popups/PopupConstants.h"
#include "ui/topbar/TopCanvas.h"

namespace Com::Pelvanto::Nyra::Tutorial {

namespace {

/// Lower than this the hand would leave the screen, so it reaches down from the middle.
constexpr float LowestForUprightHand = -600;
constexpr float HandFromAbove = 135;

} // namespace

void HomeTutorialController::HideTopBar() {
    topCanvas.ShowAll(false);
    OnReset([bar = Ref(&topCanvas)] {
        if (bar) {
            bar->ShowAll(true);
        }
    });
}

void HomeTutorialController::Introduce(std::string_view tag) {
    BeginStep(true);
    ShowNyra(true);
    ShowNextButton(true);
    Speak(tag);
    PointAtNextButton();
}

void HomeTutorialController::BeginStep(bool dim) {
    ClearOverlay();
    Dim(dim);
    Node& shield = tutorialObjects.createdViews->AddChild("Shield");
    shield.SetAnchors(Vec2(0), Vec2(1));
    shield.Add<Image>().SetAlpha(0);
}

void HomeTutorialController::AwaitTap(Button& button, std::function<void()> action) {
    const Vec2 target = button.GetNode().WorldRect().Center();
    const bool isLow = target.y < ToOverlay(Vec2(0, LowestForUprightHand)).y;
    Hand().Show([=](Node& hand) {
        hand.SetPosition(target);
        if (isLow) {
            hand.SetLocalRotation(std::copysign(HandFromAbove, -target.x));
        }
    });
    button.OnClick().Subscribe(ThisStep(), [this, action = std::move(action)] {
        action();
        OnNext();
    });
}

Task<> HomeTutorialController::Reopen(Lifetime& /*stepLifetime*/) {
    // The screen beneath hears of the same popup, and must have had its turn.
    co_await NextFrame();
    if (co_await popupController->OpenTopAsync(PopupSystem::PopupConstants::TutorialPopup, {{"continueTutorial", true}},
                                               true)) {
        OnNext();
    } else {
        SkipTutorial();
    }
}

} // namespace Com::Pelvanto::Nyra::Tutorial
