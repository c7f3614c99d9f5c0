/*
 * Registers the notification classes in the container under their interfaces, so that other code
 * can depend on the interfaces alone.
 */
#include "engagement/notifications/NotificationInstallers.h"

#include "engagement/notifications/AndroidLocalNotificationsWrapper.h"
#include "engagement/notifications/NotificationManager.h"
#include "engagement/notifications/OneSignalWrapper.h"
#include "platform/inject/Container.h"

namespace Revizidur::NotificationSystem {

void LocalNotificationsInstaller::Install(Container& container) {
    container.Bind<AndroidLocalNotificationsWrapper, ILocalNotificationController>();
}

void OneSignalInstaller::Install(Container& container, std::string appId) {
    // The app id is a plain string that comes from the caller, so a factory passes it to the
    // constructor and leaves the push service to the container.
    container.BindFactory<OneSignalWrapper, IPushNotificationController>(
        [appId = std::move(appId)](Container& self) { return self.Create<OneSignalWrapper>(appId); });
}

void NotificationSystemInstaller::Install(Container& container) {
    container.Bind<NotificationManager, INotificationManager>();
}

} // namespace Revizidur::NotificationSystem
