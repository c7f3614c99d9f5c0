#pragma once

#include "platform/async/DateTime.h"

#include <optional>
#include <string>

namespace Platform {

enum class NotificationPermission { NotRequested, Allowed, Denied, RequestPending };

struct NotificationGroup {
    std::string id;
    std::string name;
};

/// A kind of notification that the player can switch as one. Ours show no badge or light and do not vibrate.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    std::string group;
    int importance = 0;
};

struct SystemNotification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireTime;
    std::string group;
    bool isGroupSummary = false;
    std::string data;
};

/// The system's notification tray, and the notifications scheduled for it. Both last over restarts.
class INotificationCentre {
public:
    virtual ~INotificationCentre() = default;

    virtual void RegisterChannel(const NotificationGroup& group, const NotificationChannel& channel) = 0;

    /// The notification whose tap launched the application, if any.
    virtual std::optional<SystemNotification> LaunchNotification() const = 0;

    /// What the system allows now; the player can change it in the system's settings at any time.
    virtual NotificationPermission Permission() const = 0;

    /// Asks the player if that is still possible. Permission is RequestPending until there is an answer.
    virtual void RequestPermission() = 0;

    virtual void Schedule(const SystemNotification& notification) = 0;

    /// Removes the notification, whether it is scheduled or shown.
    virtual void Cancel(int id) = 0;

    virtual void CancelAllScheduled() = 0;
    virtual void CancelAllShown() = 0;
};

} // namespace Platform
