/*
 * Satisfies the local notification interface with calls that do nothing, so that callers need no
 * branch for such a platform. Both questions about permission are answered with no, and no result
 * is ever published.
 */
#pragma once

#include "engagement/notifications/ILocalNotificationController.h"

namespace Revizidur::NotificationSystem {

/// Local notifications on a platform that has no notification centre: there are none.
class DummyLocalNotificationsWrapper final : public ILocalNotificationController {
public:
    const Observable<std::optional<NotificationResult>>& OnNotification() const override { return onNotification; }

    void Initialize(bool /*consentRequired*/) override {}
    // The answer is there at once: a caller that awaits it goes on with a refusal.
    Task<bool> RegisterNotifications() override { return Task<bool>::FromResult(false); }
    void SetNotificationState(bool /*on*/) override {}
    void SetConsent(bool /*consentGiven*/) override {}

    void CancelAllNotifications() override {}
    void CancelAllDeliveredNotifications() override {}
    void CancelAllScheduledNotifications() override {}
    void ScheduleLocalNotification(const Notification& /*notification*/) override {}
    void CancelNotification(int /*id*/) override {}
    bool IsAllowedBySystem() const override { return false; }

private:
    // Needed because OnNotification returns a reference. Nothing here sets it.
    Observable<std::optional<NotificationResult>> onNotification;
};

} // namespace Revizidur::NotificationSystem
