/*
 * Opens queued popups through the controller when nothing blocks them. Additions, closings, the
 * controller becoming idle and forced requests all lead to one check, which takes items until one
 * stays open or something stops it. The popup it opened is remembered and holds back the rest
 * until it closes, unless its key is ignored.
 */
#include "ui/popups/queue/PopupQueueControllerExtension.h"

#include "ui/popups/PopupController.h"

namespace Revizidur::PopupSystem {

PopupQueueControllerExtension::PopupQueueControllerExtension(PopupController& popupController)
    : BaseControllerExtension(popupController) {
    // A popup opened by any route takes its key out of the queue, so it does not come up again.
    popupController.OnPopupOpen().Subscribe(*this,
                                            [this](const PopupData& data) { Remove(data.activePopup->PopupKey()); });
    popupController.OnPopupClose().Subscribe(*this,
                                             [this](const PopupData& data) { RemoveFromQueue(data.previousPopup); });
    popupController.ClearBeforeScene().Subscribe(*this, [this] { ClearBeforeScene(); });
    popupController.BecameIdle().Subscribe(*this, [this] {
        // The flag is cleared before the check, which may find the controller busy and set it
        // again.
        if (std::exchange(checkWhenIdle, false)) {
            CheckQueue().Forget();
        }
    });
}

Task<> PopupQueueControllerExtension::AddPopupToOpenQueue(std::string key, PopupArgs args, int priority) {
    const auto queued = std::ranges::find(popupQueue, key, &QueueItem::key);
    QueueItem& item = queued != popupQueue.end() ? *queued : popupQueue.emplace_back();
    item = {std::move(key), std::move(args), priority};
    return CheckQueue();
}

// Enabling alone opens nothing: without forceCheck the queue waits for the next event. A forced
// check while disabled ends at once.
void PopupQueueControllerExtension::DisableQueueCheck(bool disabled, bool forceCheck) {
    disable = disabled;
    if (forceCheck) {
        CheckQueue().Forget();
    }
}

Task<> PopupQueueControllerExtension::CheckQueue() {
    // Held across the opening below, so a second check cannot pick an item meanwhile.
    const Finally turn = co_await mutex.Acquire();
    while (!popupQueue.empty() && !disable && !Blocks(activeQueuedPopup) && !Blocks(popupController.GetTopPopup())) {
        if (popupController.IsBusy()) {
            checkWhenIdle = true;
            co_return;
        }
        // Among equals min_element returns the first: priorities 5, 1, 1 give the second item. It
        // is copied because Remove destroys the original.
        const QueueItem item = *std::ranges::min_element(popupQueue, {}, &QueueItem::priority);
        Remove(item.key);
        if (const auto opened = co_await popupController.OpenTopAsync(item.key, item.args)) {
            // A popup may have closed before its opening ended. It must not be remembered then, as
            // its closing has already been published; the loop tries the next item.
            if (opened->activePopup->State() != PopupState::Closed) {
                activeQueuedPopup = opened->activePopup;
                co_return;
            }
        }
    }
}

void PopupQueueControllerExtension::Remove(const std::string& key) {
    std::erase_if(popupQueue, [&key](const QueueItem& item) { return item.key == key; });
}

void PopupQueueControllerExtension::RemoveFromQueue(const Ref<IPopup>& closedPopup) {
    if (!activeQueuedPopup || activeQueuedPopup == closedPopup) {
        activeQueuedPopup = nullptr;
        CheckQueue().Forget();
    }
}

// Runs before the scene load closes the popups, so the checks those closings start find an empty
// queue.
void PopupQueueControllerExtension::ClearBeforeScene() {
    ClearQueue();
    activeQueuedPopup = nullptr;
}

} // namespace Revizidur::PopupSystem
