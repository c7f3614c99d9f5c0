#pragma once

#include "platform/local/StandIn.h"
#include "platform/services/notifications/IPush.h"

namespace Platform {

class LocalNotificationCentre;

/// A push service whose only sender is whoever calls Open or Receive.
class LocalPush final : public IPush, public StandIn {
public:
    LocalPush(StandInContext& context, LocalNotificationCentre& centre)
        : StandIn(context, ServiceNames::Push), centre(centre) {}

    /// The player opens a message. Before Initialize, it is the one that launched the application.
    void Open(PushMessage message);

    /// A message arrives while the application is in the foreground.
    void Receive(PushMessage message);

    const Subject<PushMessage>& OnClicked() const override { return clicked; }
    const Subject<PushMessage>& OnWillDisplay() const override { return willDisplay; }
    void PreventDisplay(int messageId) override;

    void SetConsentRequired(bool required) override { Record("SetConsentRequired", {{"required", required}}); }
    void SetConsentGiven(bool given) override { Record("SetConsentGiven", {{"given", given}}); }
    void Initialize(const std::string& appId) override;
    Task<bool> RequestPermission(bool fallBackToSettings) override;
    void SetOptedIn(bool optedIn) override { Record("SetOptedIn", {{"optedIn", optedIn}}); }
    void LogIn(const std::string& externalId) override { Record("LogIn", {{"id", externalId}}); }
    void AddAlias(const std::string& label, const std::string& id) override;
    void AddTag(const std::string& key, const std::string& value) override;
    void SetLanguage(const std::string& isoCode) override { Record("SetLanguage", {{"language", isoCode}}); }
    Task<> Delete(std::string path) override { return Request("Delete", {{"path", path}}); }

private:
    Task<> Click(PushMessage message);

    LocalNotificationCentre& centre;
    Subject<PushMessage> clicked;
    Subject<PushMessage> willDisplay;
    int lastMessageId = 0;
    int preventedId = 0;
    bool isInitialized = false;
};

} // namespace Platform
