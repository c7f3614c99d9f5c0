/*
 * Translates between the controller interface and the push service. Calls from the game go
 * straight to the service, while its messages come back through two handlers, which turn each into
 * a NotificationResult and publish it on the same observable. Nothing is published before
 * Initialize, which subscribes the handlers.
 */
#include "engagement/notifications/OneSignalWrapper.h"

#include "platform/services/notifications/IPush.h"

#include <fmt/format.h>

namespace Revizidur::NotificationSystem {

namespace {

/// Percent-encodes `text`, so that it is one segment of a path whatever it holds.
std::string ToSegment(std::string_view text) {
    // A segment of dots alone would be read as a step in the path.
    const std::string_view marks = text.find_first_not_of('.') == std::string_view::npos ? "" : "-_.~";
    // For example "a/b" becomes "a%2Fb" and ".." becomes "%2E%2E", while "v1.2" stays as it is
    // because its dot is not alone.
    std::string segment;
    for (const char letter : text) {
        // The ranges are spelled out because the library's letter tests depend on the locale.
        const bool isPlain = (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
                             (letter >= '0' && letter <= '9') || marks.contains(letter);
        // A plain char may be signed. Without the cast the byte C3 could be formatted as a
        // negative number; with it the two bytes of "é" give "%C3%A9".
        segment += isPlain ? std::string(1, letter) : fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
    return segment;
}

// Keeps the rule that additionalData is an object: a message that carries a list, a text or
// nothing there gets an empty object.
NotificationResult ToResult(const PushMessage& message, std::optional<std::string> actionId) {
    return {.notificationId = std::to_string(message.id),
            .title = message.title,
            .body = message.body,
            .launchURL = message.launchUrl,
            .subtitle = message.subtitle,
            .additionalData = message.additionalData.is_object() ? message.additionalData : Json::object(),
            .actionID = std::move(actionId)};
}

} // namespace

void OneSignalWrapper::Initialize(bool consentRequired) {
    // Set before the service starts, so that it starts with the consent rule in place.
    push.SetConsentRequired(consentRequired);
    push.Initialize(appId);
    push.OnClicked().Subscribe(*this, [this](const PushMessage& message) { HandleNotificationClicked(message); });
    push.OnWillDisplay().Subscribe(*this, [this](const PushMessage& message) { HandleNotificationWillShow(message); });
}

Task<bool> OneSignalWrapper::RegisterNotifications() {
    return push.RequestPermission(true);
}

void OneSignalWrapper::SetNotificationState(bool on) {
    push.SetOptedIn(on);
}

void OneSignalWrapper::SetConsent(bool consentGiven) {
    push.SetConsentGiven(consentGiven);
}

void OneSignalWrapper::SetUserId(const std::string& identifier) {
    push.LogIn(identifier);
}

void OneSignalWrapper::SetUserAlias(const std::string& aliasLabel, const std::string& identifier) {
    push.AddAlias(aliasLabel, identifier);
}

void OneSignalWrapper::SetUserTag(const std::string& key, const std::string& value) {
    push.AddTag(key, value);
}

Task<> OneSignalWrapper::ForceUnlinkUserAlias(std::string aliasLabel, std::string identifier) {
    // The label appears twice, once to find the user and once to name the alias to delete. App
    // "a1", label "uid" and identifier "x/7" give "/apps/a1/users/by/uid/x%2F7/identity/uid".
    return push.Delete(fmt::format("/apps/{0}/users/by/{1}/{2}/identity/{1}", ToSegment(appId), ToSegment(aliasLabel),
                                   ToSegment(identifier)));
}

void OneSignalWrapper::SetLanguage(const std::string& isoCode) {
    push.SetLanguage(isoCode);
}

void OneSignalWrapper::HandleNotificationClicked(const PushMessage& message) {
    onNotification.SetAndNotify(ToResult(message, message.actionId));
}

void OneSignalWrapper::HandleNotificationWillShow(const PushMessage& message) {
    // Comes before the result is published, so the system's own display is already called off when
    // subscribers react. There is no action, as no button was pressed.
    push.PreventDisplay(message.id);
    onNotification.SetAndNotify(ToResult(message, std::nullopt));
}

} // namespace Revizidur::NotificationSystem
