#pragma once

#include "engagement/notifications/ILocalNotificationController.h"
#include "engagement/notifications/IPushNotificationController.h"

namespace Revizidur::NotificationSystem {

/// Push and local notifications behind the player's one switch.
class INotificationManager : public INotificationController {
public:
    virtual IPushNotificationController& PushNotificationController() const = 0;
    virtual ILocalNotificationController& LocalNotificationController() const = 0;
};

} // namespace Revizidur::NotificationSystem
