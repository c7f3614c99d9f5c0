/*
 * Both entry points run one coroutine, which packs the callback and the tutorial type into popup
 * arguments and opens the tutorial popup, over the stack or through OpenAsync. The popup gets the
 * callback that way; the coroutine calls it only when the opening gives no result.
 */
#include "ui/popups/PopupControllerExtensions.h"

#include "ui/popups/PopupConstants.h"

namespace Com::Pelvanto::Nyra::PopupSystem::PopupControllerExtensions {

using namespace Revizidur::PopupSystem;

namespace {

Task<> Show(IPopupController& popupController, bool onTop, TutorialType type, std::function<void()> onCompleted) {
    const PopupArgs args{{"onCompleted", onCompleted}, {"type", type}};
    const auto opened = co_await (onTop ? popupController.OpenTopAsync(PopupConstants::TutorialPopup, args)
                                        : popupController.OpenAsync(PopupConstants::TutorialPopup, args));
    // The arguments hold a copy of the callback, so this one can still be called. An empty one is
    // skipped.
    if (!opened && onCompleted) {
        onCompleted();
    }
}

} // namespace

void ShowTutorialPopup(IPopupController& popupController, TutorialType tutorialType,
                       std::function<void()> onCompleted) {
    Show(popupController, false, tutorialType, std::move(onCompleted)).Forget();
}

Task<> ShowTutorialPopupTopAsync(IPopupController& popupController, TutorialType tutorialType,
                                 std::function<void()> onCompleted) {
    Task<> shown = Show(popupController, true, tutorialType, std::move(onCompleted));
    // Forgotten and still returned, so a caller may await the opening or drop the task.
    shown.Forget();
    return shown;
}

} // namespace Com::Pelvanto::Nyra::PopupSystem::PopupControllerExtensions
