#pragma once

#include "engagement/notifications/INotificationManager.h"

namespace Revizidur::NotificationSystem {

/// Keeps the player's notification switch and speaks for both controllers. Until the player has answered the
/// permission request once, the switch is undecided and neither controller hears of it.
class NotificationManager final : public INotificationManager, public Owner {
public:
    static constexpr std::string_view NotificationPrefs = "enableNotification";

    NotificationManager(IPushNotificationController& push, ILocalNotificationController& local)
        : push(push), local(local) {}

    const Observable<std::optional<NotificationResult>>& OnNotification() const override { return onNotification; }
    IPushNotificationController& PushNotificationController() const override { return push; }
    ILocalNotificationController& LocalNotificationController() const override { return local; }

    void Initialize(bool consentRequired) override;
    Task<bool> RegisterNotifications() override;
    void SetNotificationState(bool on) override;
    void SetConsent(bool consentGiven) override;

private:
    void Start(INotificationController& controller, bool consentRequired);
    void OnNotificationRecieved(const std::optional<NotificationResult>& result);

    IPushNotificationController& push;
    ILocalNotificationController& local;
    Observable<std::optional<NotificationResult>> onNotification;
};

} // namespace Revizidur::NotificationSystem
