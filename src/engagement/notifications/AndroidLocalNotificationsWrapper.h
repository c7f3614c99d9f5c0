/*
 * Declares a notification controller that refers to the system's centre without owning it, so the
 * centre must outlive it. Its own state is small: the notification that launched the game, for
 * others to observe, and a switch that scheduling checks.
 */
#pragma once

#include "engagement/notifications/ILocalNotificationController.h"

namespace Platform {
class INotificationCentre;
}

namespace Revizidur::NotificationSystem {

/// Schedules the game's notifications on one channel of the system's notification centre.
class AndroidLocalNotificationsWrapper final : public ILocalNotificationController, public Owner {
public:
    // Used to register the channel, to schedule on it and to recognise a launch from it, so the
    // three must agree.
    static constexpr const char* ChannelId = "default_local_channel";
    static constexpr const char* GroupId = "Main";

    explicit AndroidLocalNotificationsWrapper(INotificationCentre& centre) : centre(centre) {}

    const Observable<std::optional<NotificationResult>>& OnNotification() const override { return onNotification; }

    void Initialize(bool consentRequired) override;
    Task<bool> RegisterNotifications() override;
    void SetNotificationState(bool on) override;
    // Consent changes nothing here, and Initialize ignores its parameter too.
    void SetConsent(bool /*consentGiven*/) override {}

    void CancelAllNotifications() override;
    void CancelAllDeliveredNotifications() override;
    void CancelAllScheduledNotifications() override;
    void ScheduleLocalNotification(const Notification& notification) override;
    void CancelNotification(int id) override;
    bool IsAllowedBySystem() const override;

private:
    INotificationCentre& centre;
    // Empty until Initialize finds that a notification of this channel launched the game.
    Observable<std::optional<NotificationResult>> onNotification;
    bool enabled = false;
};

} // namespace Revizidur::NotificationSystem
