/*
 * Keeps scheduled notifications in a database table and checks on each Update frame whether the
 * earliest is due. Schedule and the cancelling calls change the table, and FindNextDue then
 * refreshes nextDue, the one value the frame check compares with the clock. Deliver marks due rows
 * as shown and announces them if permission allows. The permission is the player's stored answer
 * to a prompt, and it reads as pending while that prompt is open.
 */
#include "platform/local/notifications/LocalNotificationCentre.h"

#include "platform/async/FrameLoop.h"

namespace Platform {

namespace {

constexpr const char* PermissionFact = "notificationPermission";
constexpr const char* Allow = "Allow";
constexpr const char* Deny = "Deny";

} // namespace

LocalNotificationCentre::LocalNotificationCentre(StandInContext& context)
    : StandIn(context, ServiceNames::Notifications) {
    FrameLoop::Get().On(Phase::Update).Subscribe(*this, [this] { DeliverWhenDue(); });
}

Task<bool> LocalNotificationCentre::AskPermission(std::string title) {
    // Permission reports RequestPending for as long as this is set, whatever answer is already
    // stored.
    isAsking = true;
    const std::string answer =
        co_await context.Ask({.title = std::move(title),
                              .text = fmt::format("Allow {} to send you notifications?", context.catalog.gameTitle),
                              .choices = {{Allow, "Allow"}, {Deny, "Don't allow"}}});
    isAsking = false;
    database.SetFact(PermissionFact, answer);
    co_return answer == Allow;
}

void LocalNotificationCentre::RegisterChannel(const NotificationGroup& group, const NotificationChannel& channel) {
    Record("RegisterChannel", {{"group", group.id}, {"id", channel.id}, {"name", channel.name}});
}

// An open prompt comes before the stored answer, so asking again from the settings hides the old
// answer until the new one is in. An empty fact means that no answer has been stored.
NotificationPermission LocalNotificationCentre::Permission() const {
    if (isAsking) {
        return NotificationPermission::RequestPending;
    }
    const std::string answer = database.Fact(PermissionFact);
    if (answer.empty()) {
        return NotificationPermission::NotRequested;
    }
    return answer == Allow ? NotificationPermission::Allowed : NotificationPermission::Denied;
}

void LocalNotificationCentre::RequestPermission() {
    Record("RequestPermission");
    // A stored answer, even a denial, is final here; only OpenSettings asks again.
    if (Permission() == NotificationPermission::NotRequested) {
        AskPermission("Test permission: asked by this device").Forget();
    }
}

void LocalNotificationCentre::Schedule(const SystemNotification& notification) {
    Record("Schedule", {{"id", notification.id},
                        {"channel", notification.channel},
                        {"title", notification.title},
                        {"text", notification.text},
                        {"fireTime", notification.fireTime.Format()}});
    // The time is stored in UTC ticks because Deliver and DeliverWhenDue compare it with UtcNow.
    // The last column, shown, starts at 0.
    database.Run("REPLACE INTO notifications VALUES (?, ?, ?, ?, 0)",
                 {notification.id, notification.title, notification.text, notification.fireTime.ToUtc().Ticks()});
    FindNextDue();
}

void LocalNotificationCentre::Cancel(int id) {
    Record("Cancel", {{"id", id}});
    database.Run("DELETE FROM notifications WHERE id = ?", {id});
    FindNextDue();
}

void LocalNotificationCentre::CancelAllScheduled() {
    Record("CancelAllScheduled");
    database.Run("DELETE FROM notifications WHERE NOT shown");
    FindNextDue();
}

void LocalNotificationCentre::CancelAllShown() {
    Record("CancelAllShown");
    // No FindNextDue is needed here, since nextDue looks only at rows that have not been shown.
    database.Run("DELETE FROM notifications WHERE shown");
}

void LocalNotificationCentre::DeliverWhenDue() {
    // What fell due while the game was not running is old news. After that, the table is read only when something is
    // due, so that a frame in which nothing is costs a comparison.
    if (!hasCaughtUp) {
        hasCaughtUp = true;
        // This also sets nextDue for rows kept from an earlier run.
        Deliver(false);
    } else if (nextDue && DateTime::UtcNow().Ticks() >= *nextDue) {
        // Without permission, what is due is still marked as shown, so it does not turn up later
        // if the player then allows notifications.
        Deliver(Permission() == NotificationPermission::Allowed);
    }
}

// Must follow each change to the rows not yet shown, or DeliverWhenDue goes by an outdated time.
// With no such row, nextDue is empty and the frame check does nothing.
void LocalNotificationCentre::FindNextDue() {
    const auto first = database.Run("SELECT due FROM notifications WHERE NOT shown ORDER BY due LIMIT 1");
    nextDue = first.empty() ? std::nullopt : std::optional(first.front().Integer(0));
}

void LocalNotificationCentre::Deliver(bool announce) {
    const auto due = database.Run("SELECT id, title, text FROM notifications WHERE NOT shown AND due <= ? ORDER BY due",
                                  {DateTime::UtcNow().Ticks()});
    for (const auto& row : due) {
        database.Run("UPDATE notifications SET shown = 1 WHERE id = ?", {row.Integer(0)});
        if (!announce) {
            continue;
        }
        const bool inBackground = !FrameLoop::Get().Focused().Value();
        Record("Show", {{"id", row.Integer(0)}, {"title", row.Text(1)}, {"attention", inBackground}});
        context.Notify(fmt::format("{} {}", row.Text(1), row.Text(2)));
        if (inBackground && context.desktop != nullptr) {
            context.desktop->RequestAttention();
        }
    }
    FindNextDue();
}

} // namespace Platform
