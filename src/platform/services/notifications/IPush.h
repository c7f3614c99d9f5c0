#pragma once

#include "platform/async/Subject.h"
#include "platform/async/Task.h"
#include "platform/storage/Json.h"

#include <optional>
#include <string>

namespace Platform {

struct PushMessage {
    int id = 0;
    std::string title;
    std::string body;
    std::optional<std::string> launchUrl;
    std::optional<std::string> subtitle;
    /// An object, or null when the message carries none.
    Json additionalData;
    /// The action button that was pressed, if the message was opened with one.
    std::optional<std::string> actionId;
};

/// The push-notification service.
class IPush {
public:
    virtual ~IPush() = default;

    /// A message that launched the application is published in a frame after Initialize.
    virtual const Subject<PushMessage>& OnClicked() const = 0;

    /// A message has arrived while the application is in the foreground.
    virtual const Subject<PushMessage>& OnWillDisplay() const = 0;

    /// Keeps a message out of the tray. Call it from an OnWillDisplay handler.
    virtual void PreventDisplay(int messageId) = 0;

    virtual void SetConsentRequired(bool required) = 0;
    virtual void SetConsentGiven(bool given) = 0;
    virtual void Initialize(const std::string& appId) = 0;

    /// Yields whether notifications are allowed. With `fallBackToSettings`, a player who refused before is offered
    /// the system's settings.
    virtual Task<bool> RequestPermission(bool fallBackToSettings) = 0;

    virtual void SetOptedIn(bool optedIn) = 0;
    virtual void LogIn(const std::string& externalId) = 0;
    virtual void AddAlias(const std::string& label, const std::string& id) = 0;
    virtual void AddTag(const std::string& key, const std::string& value) = 0;
    virtual void SetLanguage(const std::string& isoCode) = 0;

    /// Sends an HTTP DELETE for an encoded `path` to the service's web interface. Throws ServiceError.
    virtual Task<> Delete(std::string path) = 0;
};

} // namespace Platform
