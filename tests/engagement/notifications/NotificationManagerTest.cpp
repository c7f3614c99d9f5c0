/*
 * Checks local notifications, the system's permission and pushes, with ScriptedScreens in the
 * place of the user: answer is the choice made when a question appears, and notices collects what
 * was displayed. Tests go through INotificationManager, which hands out the local and the push
 * controller. Delays are counted on the test's clock, so RunFor or Advance makes a notification
 * fall due.
 */
#include "engagement/notifications/INotificationManager.h"
#include "platform/services/device/ILauncher.h"
#include "platform/services/notifications/IPush.h"
#include "support/ScriptedScreens.h"
#include "support/ServicesTest.h"

using namespace Platform;
using namespace Revizidur::NotificationSystem;
using namespace testing;

namespace {

class NotificationManagerTest : public Testing::ServicesTest {
protected:
    // The screens are attached before Start, so whatever is shown from then on is answered and
    // recorded.
    void Open() {
        run->local.SetScreens(&screens);
        Start();
        Manager().Initialize(true);
    }

    INotificationManager& Manager() { return Get<INotificationManager>(); }
    ILocalNotificationController& Local() { return Manager().LocalNotificationController(); }

    Testing::ScriptedScreens screens{"Allow"};
};

TEST_F(NotificationManagerTest, SchedulesReplacesAndCancelsBehindTheSwitch) {
    Open();
    // Scheduled before permission was given, so it must not appear in the notices at the end.
    Local().ScheduleLocalNotification({.id = 300, .delay = 5, .title = "Undecided"});
    ASSERT_TRUE(Await(Manager().RegisterNotifications()));
    Restart();
    Open();
    Local().ScheduleLocalNotification({.id = 100, .delay = 5, .title = "Replaced"});
    // The same id replaces the earlier entry, so one notice arrives, after 8 seconds instead of 5.
    Local().ScheduleLocalNotification({.id = 100, .delay = 8, .title = "Energy", .text = "is full"});
    Local().ScheduleLocalNotification({.id = 200, .delay = 5, .title = "Cancelled"});
    Local().ScheduleLocalNotification({.id = 400, .delay = 15, .title = "Switched off"});
    Local().CancelNotification(200);
    RunFor(10);
    // At 10 seconds the notification with id 400 still has 5 to wait, and switching off must keep
    // it from appearing.
    Manager().SetNotificationState(false);
    RunFor(10);
    EXPECT_THAT(screens.notices, ElementsAre("Energy is full"));
}

TEST_F(NotificationManagerTest, EachArrivesWhenItFallsDueWhateverTheOrderOfScheduling) {
    Open();
    ASSERT_TRUE(Await(Manager().RegisterNotifications()));
    Local().ScheduleLocalNotification({.id = 1, .delay = 30, .title = "Late"});
    Local().ScheduleLocalNotification({.id = 2, .delay = 4, .title = "Early"});
    RunFor(3);
    EXPECT_THAT(screens.notices, IsEmpty());
    RunFor(2);
    // A notice is the title, a space and the text, so an empty text leaves the space at the end.
    EXPECT_THAT(screens.notices, ElementsAre("Early "));
    // Jumps past the due time in one step: a notification that fell due in between must still
    // arrive.
    time.Advance(60);
    RunFor(1);
    EXPECT_THAT(screens.notices, ElementsAre("Early ", "Late "));
}

TEST_F(NotificationManagerTest, ARefusalCanBeTakenBackInTheSystemsSettings) {
    screens.answer = "Deny";
    Open();
    EXPECT_FALSE(Await(Manager().RegisterNotifications()));
    // The default of -1 tells a stored refusal from a setting that was never written.
    EXPECT_EQ(run->preferences.GetInt("enableNotification", -1), 0);
    screens.answer = "Allow";
    // The permission changes through the system's settings alone, without a second call of
    // RegisterNotifications.
    ILauncher::Get().OpenApplicationSettings();
    RunFor(1);
    EXPECT_TRUE(Local().IsAllowedBySystem());
}

TEST_F(NotificationManagerTest, PublishesTheLaunchingPushAndHidesOneThatArrivesInPlay) {
    // Opened before the game starts, so the push has to be kept until the manager is there to
    // publish it.
    run->local.OpenPush({.title = "Gift", .actionId = "rate"});
    Open();
    RunFrames(2);
    EXPECT_EQ(Manager().OnNotification().Value().value().actionID, "rate");
    run->local.ReceivePush({.title = "Later", .actionId = "rate"});
    const NotificationResult result = Manager().OnNotification().Value().value();
    EXPECT_EQ(result.title, "Later");
    // A push that arrives in play is published with its title but without its action, and no
    // notice is displayed.
    EXPECT_FALSE(result.actionID);
    EXPECT_EQ(result.additionalData, Json::object());
    EXPECT_THAT(screens.notices, IsEmpty());
}

TEST_F(NotificationManagerTest, AnAliasCannotChangeThePath) {
    Open();
    Await(Manager().PushNotificationController().ForceUnlinkUserAlias("..", "a/b?c d"));
    // Alias and label are escaped as single path segments. A bare slash would add a segment, a
    // question mark would begin the query, and ".." could lead out of the folder.
    EXPECT_THAT(Calls("push", "Delete"),
                ElementsAre(Json{{"path", "/apps/app/users/by/%2E%2E/a%2Fb%3Fc%20d/identity/%2E%2E"}}));
}

} // namespace
