#pragma once

#include "platform/async/AsyncLock.h"
#include "ui/popups/IPopupController.h"

#include <set>

namespace Revizidur::PopupSystem {

/// Opens the popups that nobody asked for, one at a time, when the screen is free. Use it through
/// PopupQueueExtension.
class PopupQueueControllerExtension final : public BaseControllerExtension {
public:
    explicit PopupQueueControllerExtension(PopupController& popupController);

    Task<> AddPopupToOpenQueue(std::string key, PopupArgs args, int priority);
    void DisableQueueCheck(bool disabled, bool forceCheck);
    void AddIgnored(const std::string& key) { ignoredPopups.insert(key); }
    void RemoveIgnored(const std::string& key) { ignoredPopups.erase(key); }
    void ClearQueue() { popupQueue.clear(); }

private:
    struct QueueItem {
        std::string key;
        PopupArgs args;
        int priority = 0;
    };

    Task<> CheckQueue();
    bool Blocks(const Ref<IPopup>& popup) const { return popup && !ignoredPopups.contains(popup->PopupKey()); }
    void Remove(const std::string& key);
    void RemoveFromQueue(const Ref<IPopup>& closedPopup);
    void ClearBeforeScene();

    /// Oldest first, one item to a key.
    std::vector<QueueItem> popupQueue;
    std::set<std::string> ignoredPopups;
    AsyncLock mutex;
    Ref<IPopup> activeQueuedPopup;
    bool disable = false;
    /// A check found the controller busy, and is to be made again when it is not.
    bool checkWhenIdle = false;
};

} // namespace Revizidur::PopupSystem
