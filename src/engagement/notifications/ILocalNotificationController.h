#pragma once

#include "engagement/notifications/INotificationController.h"
#include "engagement/notifications/Notification.h"

namespace Revizidur::NotificationSystem {

/// Notifications that the game schedules on the device. Cancelling works whatever the player's switch says.
class ILocalNotificationController : public INotificationController {
public:
    virtual void CancelAllNotifications() = 0;
    virtual void CancelAllDeliveredNotifications() = 0;
    virtual void CancelAllScheduledNotifications() = 0;

    /// Dropped unless the player's switch is on.
    virtual void ScheduleLocalNotification(const Notification& notification) = 0;

    virtual void CancelNotification(int id) = 0;

    /// Whether the system lets the game notify just now. Asks the player nothing.
    virtual bool IsAllowedBySystem() const = 0;
};

} // namespace Revizidur::NotificationSystem
