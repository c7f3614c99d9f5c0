/*
 * Passes the game's local notifications to the system's notification centre. Initialize registers
 * the channel that scheduling names later, and reports the notification that launched the game.
 * The system's permission and the game's own switch are separate: scheduling obeys the switch
 * alone, and RegisterNotifications doesn't turn it on.
 */
#include "engagement/notifications/AndroidLocalNotificationsWrapper.h"

#include "platform/async/Wait.h"
#include "platform/services/notifications/INotificationCentre.h"

namespace Revizidur::NotificationSystem {

namespace {

constexpr int DefaultImportance = 3;

} // namespace

void AndroidLocalNotificationsWrapper::Initialize(bool /*consentRequired*/) {
    centre.RegisterChannel({GroupId, "Main notifications"},
                           {ChannelId, "Game Alerts", "In game notifications", GroupId, DefaultImportance});
    const auto launch = centre.LaunchNotification();
    // The game was started some other way or from another channel. Returning here also leaves the
    // shown notifications in place.
    if (!launch || launch->channel != ChannelId) {
        return;
    }
    onNotification.SetAndNotify(NotificationResult{.notificationId = std::to_string(launch->id),
                                                   .title = launch->title,
                                                   .body = launch->text,
                                                   .additionalData = {{"data", launch->data}}});
    CancelAllDeliveredNotifications();
}

Task<bool> AndroidLocalNotificationsWrapper::RegisterNotifications() {
    centre.RequestPermission();
    // The answer is read by polling, with a yield between looks so that the game keeps running. If
    // no request is pending, the loop is passed at once.
    while (centre.Permission() == NotificationPermission::RequestPending) {
        co_await Yield(Phase::LastPostLateUpdate);
    }
    co_return IsAllowedBySystem();
}

void AndroidLocalNotificationsWrapper::SetNotificationState(bool on) {
    enabled = on;
    // Switching on again doesn't bring back what was cancelled; it has to be scheduled anew.
    if (!on) {
        CancelAllNotifications();
    }
}

void AndroidLocalNotificationsWrapper::CancelAllNotifications() {
    CancelAllScheduledNotifications();
    CancelAllDeliveredNotifications();
}

void AndroidLocalNotificationsWrapper::CancelAllDeliveredNotifications() {
    centre.CancelAllShown();
}

void AndroidLocalNotificationsWrapper::CancelAllScheduledNotifications() {
    centre.CancelAllScheduled();
}

void AndroidLocalNotificationsWrapper::ScheduleLocalNotification(const Notification& notification) {
    // Dropped and not kept for later, so the switch must be on first.
    if (!enabled) {
        return;
    }
    // Removes an earlier notification with this id, so the new one replaces it.
    CancelNotification(notification.id);
    // The delay is in seconds from this call: 3600 fires an hour from now.
    centre.Schedule({.id = notification.id,
                     .channel = ChannelId,
                     .title = notification.title,
                     .text = notification.text,
                     .smallIcon = notification.smallIcon,
                     .largeIcon = notification.largeIcon,
                     .fireTime = DateTime::Now().AddSeconds(notification.delay),
                     .group = GroupId,
                     .isGroupSummary = true,
                     .data = notification.data});
}

void AndroidLocalNotificationsWrapper::CancelNotification(int id) {
    centre.Cancel(id);
}

bool AndroidLocalNotificationsWrapper::IsAllowedBySystem() const {
    return centre.Permission() == NotificationPermission::Allowed;
}

} // namespace Revizidur::NotificationSystem
