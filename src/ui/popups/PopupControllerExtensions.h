#pragma once

#include "ui/popups/IPopupController.h"
#include "ui/popups/TutorialType.h"

/// Ways to open the tutorial overlay. `onCompleted` is called when the tutorial ends, and also when the overlay does
/// not open, so that nothing is left waiting for it. Guard it.
namespace Com::Pelvanto::Nyra::PopupSystem::PopupControllerExtensions {

/// Closes every popup first.
void ShowTutorialPopup(Revizidur::PopupSystem::IPopupController& popupController, TutorialType tutorialType,
                       std::function<void()> onCompleted = {});

/// Opens it above the others, and ends when it has opened.
Task<> ShowTutorialPopupTopAsync(Revizidur::PopupSystem::IPopupController& popupController, TutorialType tutorialType,
                                 std::function<void()> onCompleted = {});

} // namespace Com::Pelvanto::Nyra::PopupSystem::PopupControllerExtensions
