#pragma once

#include "tutorials/home/HomeTutorialController.h"

namespace Com::Pelvanto::Nyra::Tutorial {

/// Introduces a feature once: the player taps its button on the home screen, and then one button of its popup.
class FeatureTutorialController : public HomeTutorialController {
protected:
    /// Stores that it is not to be shown again.
    virtual void MarkDone() = 0;
    void SkipTutorial() override;

    // Steps.
    void ShowHomeButton(std::string_view name, std::string_view tag);
    void AwaitPopup(std::string key);
    /// Ends as a skip when the popup has no such button.
    void ShowPopupButton(std::string_view pathEnd, std::string_view tag);
    /// Completes, and only then presses the popup's real button.
    void Finish();

private:
    Task<> AwaitOpening(std::string key);

    Ref<Component> popup;
    Ref<Button> popupButton;
};

} // namespace Com::Pelvanto::Nyra::Tutorial
