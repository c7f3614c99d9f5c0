/*
 * Hands each call on to the push and the local controller, and merges what the two publish into
 * one observable. The player's switch is stored in the preferences, and Initialize replays it to
 * both controllers at the next start.
 */
#include "engagement/notifications/NotificationManager.h"

#include "platform/storage/Preferences.h"

namespace Revizidur::NotificationSystem {

namespace {

constexpr int Undecided = -1;
constexpr int Off = 0;
constexpr int On = 1;

} // namespace

void NotificationManager::Initialize(bool consentRequired) {
    Start(push, consentRequired);
    Start(local, consentRequired);
    // An undecided switch is left alone: SetNotificationState would store Off, and a player who
    // was never asked would look like one who refused.
    if (const int stored = Preferences::Get().GetInt(NotificationPrefs, Undecided); stored != Undecided) {
        SetNotificationState(stored == On);
    }
}

Task<bool> NotificationManager::RegisterNotifications() {
    // The system has one permission for both kinds, so one of them asks.
    const bool allowed = co_await push.RegisterNotifications();
    // Stores the answer too, so from here on the switch is no longer undecided.
    SetNotificationState(allowed);
    co_return allowed;
}

void NotificationManager::SetNotificationState(bool on) {
    Preferences::Get().SetInt(NotificationPrefs, on ? On : Off);
    push.SetNotificationState(on);
    local.SetNotificationState(on);
}

void NotificationManager::SetConsent(bool consentGiven) {
    push.SetConsent(consentGiven);
    local.SetConsent(consentGiven);
}

void NotificationManager::Start(INotificationController& controller, bool consentRequired) {
    controller.Initialize(consentRequired);
    controller.OnNotification().Subscribe(
        *this, [this](const std::optional<NotificationResult>& result) { OnNotificationRecieved(result); });
}

void NotificationManager::OnNotificationRecieved(const std::optional<NotificationResult>& result) {
    // An empty result is dropped, so that it cannot replace the last real one.
    if (result) {
        onNotification.SetAndNotify(result);
    }
}

} // namespace Revizidur::NotificationSystem
