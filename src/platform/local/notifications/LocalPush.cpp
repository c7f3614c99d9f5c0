/*
 * Passes made-up push messages to subscribers. Open holds a message until Initialize has been
 * called and then publishes it as clicked, while Receive publishes it at once and shows a notice
 * unless a subscriber prevents that. Permission is left to the notification centre.
 */
#include "platform/local/notifications/LocalPush.h"

#include "platform/async/Wait.h"
#include "platform/local/notifications/LocalNotificationCentre.h"

namespace Platform {

void LocalPush::Open(PushMessage message) {
    message.id = ++lastMessageId;
    Click(std::move(message)).Forget();
}

void LocalPush::Receive(PushMessage message) {
    message.id = ++lastMessageId;
    // Subscribers must hear of the message before the check below, as this is their chance to call
    // PreventDisplay with its id. Ids start at 1, so the initial preventedId of 0 matches no
    // message.
    willDisplay.Publish(message);
    if (preventedId != message.id) {
        context.Notify(fmt::format("{} {}", message.title, message.body));
    }
}

void LocalPush::PreventDisplay(int messageId) {
    Record("PreventDisplay", {{"id", messageId}});
    preventedId = messageId;
}

void LocalPush::Initialize(const std::string& /*appId*/) {
    Record("Initialize");
    isInitialized = true;
}

Task<bool> LocalPush::RequestPermission(bool fallBackToSettings) {
    Record("RequestPermission", {{"fallBackToSettings", fallBackToSettings}});
    co_await switchboard.ReachLocally(name);
    // Only a denial leads to the settings prompt; a player who has not been asked gets the
    // ordinary request.
    if (fallBackToSettings && centre.Permission() == NotificationPermission::Denied) {
        co_return co_await centre.OpenSettings();
    }
    centre.RequestPermission();
    co_await WaitWhile([this] { return centre.Permission() == NotificationPermission::RequestPending; });
    co_return centre.Permission() == NotificationPermission::Allowed;
}

void LocalPush::AddAlias(const std::string& label, const std::string& id) {
    Record("AddAlias", {{"label", label}, {"id", id}});
}

void LocalPush::AddTag(const std::string& key, const std::string& value) {
    Record("AddTag", {{"key", key}, {"value", value}});
}

Task<> LocalPush::Click(PushMessage message) {
    co_await WaitUntil([this] { return isInitialized; });
    clicked.Publish(message);
}

} // namespace Platform
