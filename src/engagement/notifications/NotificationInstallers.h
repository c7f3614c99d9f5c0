#pragma once

#include "core/util/Prelude.h"

#include <string>

namespace Platform {
class Container;
}

namespace Revizidur::NotificationSystem {

/// Binds ILocalNotificationController.
namespace LocalNotificationsInstaller {
void Install(Container& container);
}

/// Binds IPushNotificationController.
namespace OneSignalInstaller {
void Install(Container& container, std::string appId);
}

/// Binds INotificationManager, which needs both of the above.
namespace NotificationSystemInstaller {
void Install(Container& container);
}

} // namespace Revizidur::NotificationSystem
