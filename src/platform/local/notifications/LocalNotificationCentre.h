#pragma once

#include "platform/local/StandIn.h"
#include "platform/services/notifications/INotificationCentre.h"

namespace Platform {

/// The system's notifications and the permission for them. One that falls due is announced on screen, and asks for the
/// window's attention if the game is in the background. There is no tray to tap, so none ever launches the game.
class LocalNotificationCentre final : public INotificationCentre, public StandIn {
public:
    explicit LocalNotificationCentre(StandInContext& context);

    /// Lets the player answer afresh, and yields whether notifications are allowed.
    Task<bool> OpenSettings() { return AskPermission("Test settings: kept on this device"); }

    void RegisterChannel(const NotificationGroup& group, const NotificationChannel& channel) override;
    std::optional<SystemNotification> LaunchNotification() const override { return std::nullopt; }
    NotificationPermission Permission() const override;
    void RequestPermission() override;
    void Schedule(const SystemNotification& notification) override;
    void Cancel(int id) override;
    void CancelAllScheduled() override;
    void CancelAllShown() override;

private:
    Task<bool> AskPermission(std::string title);
    void DeliverWhenDue();
    void FindNextDue();
    void Deliver(bool announce);

    bool isAsking = false;
    bool hasCaughtUp = false;
    /// In ticks, of the earliest that has not been shown.
    std::optional<std::int64_t> nextDue;
};

} // namespace Platform
