/*
 * Logs events through the analytics manager and reads back the calls that reached the analytics,
 * backend and attribution services. Start is the dividing line: an event logged before it is lost,
 * while a user id set before it is kept and sent. After it, an event is joined with the default
 * parameters and filtered before it goes out.
 */
#include "core/analytics/AnalyticsManager.h"

#include "support/ServicesTest.h"

using namespace Com::Pelvanto::Nyra::AnalyticsSystem;
using namespace Platform;
using namespace testing;

namespace {

using AnalyticsManagerTest = Testing::ServicesTest;

TEST_F(AnalyticsManagerTest, DropsEarlyEventsAndHoldsTheLastUserId) {
    auto& analytics = Get<AnalyticsManager>();
    analytics.LogEvent("Early");
    analytics.SetUserId("first");
    analytics.SetUserId("second");
    Start();
    EXPECT_TRUE(analytics.IsReady().Value());
    EXPECT_THAT(Calls("analytics", "Early"), IsEmpty());
    // The first id was replaced while waiting, so the backend hears only of the second.
    EXPECT_THAT(Calls("backend", "SetUserId"), ElementsAre(Json{{"id", "second"}}));
}

TEST_F(AnalyticsManagerTest, AddsTheDefaultsAndSendsOnlyTextsAndNumbers) {
    Start();
    auto& analytics = Get<AnalyticsManager>();
    analytics.DefaultParams().Set(AnalyticEvents::CurrentGold, 60.0F);
    // The flag and the enum value are left out of what is sent, without holding back the rest of
    // the event.
    const EventFields fields{{"Text", "a"}, {"Count", 2}, {"Flag", true}, {"Kind", ProgressionStatus::Fail}};
    analytics.LogEvent("X", fields);
    analytics.LogEvent("X", fields);
    // This key is already among the defaults. The event is not sent, and an error is logged
    // instead.
    analytics.LogEvent("X", {{AnalyticEvents::CurrentGold, 1}});
    const Json sent = {{"Text", "a"}, {"Count", 2}, {"CurrentGold", 60.0F}};
    EXPECT_THAT(Calls("analytics", "X"), ElementsAre(sent, sent));
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(AnalyticsManagerTest, AttributesOnlyCompletedClueLevels) {
    Start();
    auto& analytics = Get<AnalyticsManager>();
    analytics.LogProgressionEvent(ProgressionStatus::Start, {{"LevelType", "ClueLevel"}}, {"1", "2", "3"});
    analytics.LogProgressionEvent(ProgressionStatus::Complete, {{"LevelType", "Story"}}, {"1", "2", "3"});
    analytics.LogProgressionEvent(ProgressionStatus::Complete, {{"LevelType", "ClueLevel"}}, {"1", "2", "3"});
    // Without a LevelType an error is logged, but the event still reaches analytics, which makes
    // four there.
    analytics.LogProgressionEvent(ProgressionStatus::Complete, {}, {"1", "2", "3"});
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_THAT(Calls("analytics", "ProgressionEvent"), SizeIs(4));
    // Only the third event is both complete and of a clue level. Its name joins the status and the
    // three parts with underscores.
    EXPECT_THAT(Calls("attribution", "SendEvent"), ElementsAre(Json{{"name", "Complete_1_2_3"}, {"value", nullptr}}));
}

} // namespace
