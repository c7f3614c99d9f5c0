/*
 * Declares the adapter that puts the push service behind the game's push controller interface. It
 * keeps the app id until Initialize hands it to the service, and from then on turns clicked and
 * arriving messages into results on one observable. Subscriptions are made with the object itself
 * as their owner.
 */
#pragma once

#include "engagement/notifications/IPushNotificationController.h"

namespace Platform {
// Declarations are enough, as only references are used here, and includers are spared the platform
// header.
class IPush;
struct PushMessage;
} // namespace Platform

namespace Revizidur::NotificationSystem {

/// The game's side of the push service. A push that arrives in play is not shown: it takes effect as if opened.
class OneSignalWrapper final : public IPushNotificationController, public Owner {
public:
    // The service is held by reference and must outlive the wrapper.
    OneSignalWrapper(std::string appId, IPush& push) : appId(std::move(appId)), push(push) {}

    const Observable<std::optional<NotificationResult>>& OnNotification() const override { return onNotification; }

    void Initialize(bool consentRequired) override;
    Task<bool> RegisterNotifications() override;
    void SetNotificationState(bool on) override;
    void SetConsent(bool consentGiven) override;

    void SetUserId(const std::string& identifier) override;
    void SetUserAlias(const std::string& aliasLabel, const std::string& identifier) override;
    void SetUserTag(const std::string& key, const std::string& value) override;
    Task<> ForceUnlinkUserAlias(std::string aliasLabel, std::string identifier) override;
    void SetLanguage(const std::string& isoCode) override;

private:
    void HandleNotificationClicked(const PushMessage& message);
    void HandleNotificationWillShow(const PushMessage& message);

    std::string appId;
    IPush& push;
    // Both handlers write to it, so a later message replaces an earlier one.
    Observable<std::optional<NotificationResult>> onNotification;
};

} // namespace Revizidur::NotificationSystem
