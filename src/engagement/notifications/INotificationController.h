#pragma once

#include "engagement/notifications/NotificationResult.h"
#include "platform/async/Observable.h"
#include "platform/async/Task.h"

namespace Revizidur::NotificationSystem {

/// What push and local notifications have in common.
class INotificationController {
public:
    virtual ~INotificationController() = default;

    /// The last notification that opened or reached the game. Nothing clears it.
    virtual const Observable<std::optional<NotificationResult>>& OnNotification() const = 0;

    virtual void Initialize(bool consentRequired) = 0;

    /// Asks the player to allow notifications, and yields the answer.
    virtual Task<bool> RegisterNotifications() = 0;

    virtual void SetNotificationState(bool on) = 0;
    virtual void SetConsent(bool consentGiven) = 0;
};

} // namespace Revizidur::NotificationSystem
