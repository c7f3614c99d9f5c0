#pragma once

#include "tutorials/overlay/BaseTutorialController.h"

namespace Com::Pelvanto::Nyra::TopBar {
class TopCanvas;
}

namespace Com::Pelvanto::Nyra::Tutorial {

/// A tutorial of the home screen. The popups that it leads to close the overlay, and it goes on when they let it back.
class HomeTutorialController : public BaseTutorialController {
protected:
    /// Keeps an instruction clear of Skip.
    static constexpr Vec2 InstructionInsets{70, 420};

    explicit HomeTutorialController(TopBar::TopCanvas& topCanvas) : topCanvas(topCanvas) {}

    /// Until the tutorial ends.
    void HideTopBar();
    /// The heroine says this, and Next ends the step.
    void Introduce(std::string_view tag);
    /// Clears the overlay, and keeps taps and drags from the live screen.
    void BeginStep(bool dim);
    /// Points at a button of the overlay. A tap on it ends the step, after `action`.
    void AwaitTap(Button& button, std::function<void()> action = [] {});
    /// Brings the overlay back above whatever is open, and ends the step.
    Task<> Reopen(Lifetime& stepLifetime);

    TopBar::TopCanvas& topCanvas;
};

} // namespace Com::Pelvanto::Nyra::Tutorial
