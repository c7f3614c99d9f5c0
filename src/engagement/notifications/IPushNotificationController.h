#pragma once

#include "engagement/notifications/INotificationController.h"

namespace Revizidur::NotificationSystem {

/// Notifications that a server sends, and what it knows of the player.
class IPushNotificationController : public INotificationController {
public:
    virtual void SetUserId(const std::string& identifier) = 0;
    virtual void SetUserAlias(const std::string& aliasLabel, const std::string& identifier) = 0;
    virtual void SetUserTag(const std::string& key, const std::string& value) = 0;

    /// Takes the alias from whichever push user holds it. Throws when the request fails.
    virtual Task<> ForceUnlinkUserAlias(std::string aliasLabel, std::string identifier) = 0;

    virtual void SetLanguage(const std::string& isoCode) = 0;
};

} // namespace Revizidur::NotificationSystem
