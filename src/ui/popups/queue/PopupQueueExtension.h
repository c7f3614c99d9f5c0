#pragma once

#include "ui/popups/queue/PopupQueueControllerExtension.h"

/// The queue of popups that wait for a free screen. A scene load empties it.
namespace Revizidur::PopupSystem::PopupQueueExtension {

inline PopupQueueControllerExtension& QueueOf(IPopupController& controller) {
    return controller.GetExtension<PopupQueueControllerExtension>();
}

/// The lowest priority opens first, and among equals the oldest. A key that is queued already keeps its place. Ends
/// when the check that it starts has, with the open if it made one.
inline Task<> AddPopupToOpenQueue(IPopupController& controller, std::string key, PopupArgs args = {},
                                  int priority = 0) {
    return QueueOf(controller).AddPopupToOpenQueue(std::move(key), std::move(args), priority);
}

inline void DisableQueueCheck(IPopupController& controller, bool ignore, bool forceCheck) {
    QueueOf(controller).DisableQueueCheck(ignore, forceCheck);
}

/// Lets queued popups open over this one.
inline void AddIgnored(IPopupController& controller, const std::string& key) {
    QueueOf(controller).AddIgnored(key);
}

inline void RemoveIgnored(IPopupController& controller, const std::string& key) {
    QueueOf(controller).RemoveIgnored(key);
}

inline void ClearQueue(IPopupController& controller) {
    QueueOf(controller).ClearQueue();
}

} // namespace Revizidur::PopupSystem::PopupQueueExtension
