/*
 * Plays through accounts and leaderboards that run locally, with virtual time and a database file
 * in the fixture's folder. Tests sign in first, then add scores, advance the clock or restart, and
 * check what the boards return. A script can make a service hang, and a switchboard records calls
 * on demand with addresses hidden.
 */
#include "platform/local/Switchboard.h"
#include "platform/services/ServiceError.h"
#include "platform/services/games/IAccounts.h"
#include "platform/services/games/ILeaderboards.h"
#include "platform/storage/Files.h"
#include "support/ServicesTest.h"

using namespace Platform;
using namespace testing;

namespace {

class LocalServicesTest : public Testing::ServicesTest {
protected:
    // Gets the boards from the current run, so a test calls it again after Restart and does not
    // reuse its earlier reference.
    ILeaderboards& SignIn() {
        Await(Get<IAccounts>().SignInAnonymously());
        return Get<ILeaderboards>();
    }
};

TEST_F(LocalServicesTest, CallsAreKeptOnlyOnceSomeoneTakesThemAndWithoutAddresses) {
    Switchboard board;
    board.Record("analytics", "logEvent", {{"name", "levelStart"}});
    // Nothing is kept before KeepCalls, so the first call is lost for good, not merely delayed.
    EXPECT_THAT(board.TakeCalls(), IsEmpty());

    board.KeepCalls();
    board.Record("accounts", "signIn", {{"email", "someone@example.com"}});
    const std::vector<ServiceCall> calls = board.TakeCalls();
    ASSERT_THAT(calls, SizeIs(1));
    EXPECT_EQ(calls[0].call, "signIn");
    EXPECT_EQ(calls[0].args["email"], "(hidden)");
    EXPECT_THAT(board.TakeCalls(), IsEmpty());
}

TEST_F(LocalServicesTest, LeaderboardsRankPageAndKeepTheBestScore) {
    const std::string id = "Story_0_0_0_Story";
    ILeaderboards& boards = SignIn();
    EXPECT_THROW(Await(boards.GetPlayerScore({id})), ServiceError);
    const ScorePage rivals = Await(boards.GetScores({id}, 0, 1000));
    ASSERT_GT(rivals.total, 30);
    EXPECT_EQ(Await(boards.AddScore(id, rivals.results[0].score + 1)).rank, 0);
    // A lower score must not replace the better one, so the rank stays 0, the top.
    EXPECT_EQ(Await(boards.AddScore(id, 1)).rank, 0);
    // Nobody stands above rank 0, so a range of 3 holds the player and the three below.
    EXPECT_THAT(Await(boards.GetPlayerRange({id}, 3)).results, SizeIs(4));

    Restart();
    // With the player on top, each rival is one rank lower, so skipping as many entries as there
    // are rivals leaves just the last rival. Had the restart lost the player's score, this page
    // would be empty.
    const ScorePage last = Await(SignIn().GetScores({id}, rivals.total, 10));
    ASSERT_THAT(last.results, SizeIs(1));
    EXPECT_EQ(last.results[0].playerName, rivals.results.back().playerName);
    EXPECT_EQ(last.results[0].rank, rivals.total);
}

TEST_F(LocalServicesTest, ADailyLeaderboardClosesIntoAVersionThatEndsWithItsDay) {
    const std::string id = "DailyChallenge";
    ILeaderboards& boards = SignIn();
    const DateTime day = DateTime::Now().Date();
    const int rank = Await(boards.AddScore(id, 3000)).rank;
    time.Advance(TimeSpan::FromDays(2).TotalSeconds());
    EXPECT_THROW(Await(boards.GetPlayerScore({id})), ServiceError);
    const auto versions = Await(boards.GetVersions(id, 7)).results;
    ASSERT_THAT(versions, SizeIs(7));
    // Versions come newest first: two days on, index 0 is the day in between and index 1 the day
    // of the score, which ends one second before midnight.
    EXPECT_EQ(versions[1].end, day.AddDays(1).AddSeconds(-1));
    EXPECT_EQ(Await(boards.GetPlayerScore({id, versions[1].id})).rank, rank);
}

TEST_F(LocalServicesTest, WeeklyRivalsGatherTheirPointsThroughTheWeek) {
    ILeaderboards& boards = SignIn();
    const auto leader = [&] { return Await(boards.GetScores({"Weekly_Best_Detectives"}, 0, 1)).results.at(0).score; };
    // Sunday is 0, so it gives 8 % 7 = 1 day, Monday gives 0 and Wednesday 5.
    const int daysToMonday = (8 - DateTime::UtcNow().DayOfWeek()) % 7;
    time.Advance(TimeSpan::FromDays(daysToMonday).TotalSeconds());
    const double onMonday = leader();
    time.Advance(TimeSpan::FromDays(6).TotalSeconds());
    // By Sunday seven days of points have gathered. Scores move in steps of 50, so rounding may
    // put Monday's figure off by up to 50, and seven times that is allowed.
    EXPECT_NEAR(leader(), 7 * onMonday, 7 * 50);
    EXPECT_EQ(std::fmod(leader(), 50), 0);
}

TEST_F(LocalServicesTest, AHangingRequestGoesOnWhenReleasedOrElseTimesOut) {
    Script("accounts", ServiceMode::Hang);
    // Left hanging, the request fails by itself while Await lets time pass; the second one below
    // is released after 5 seconds, before that limit.
    EXPECT_THROW(Await(Get<IAccounts>().SignInAnonymously()), ServiceError);
    const Task<> signIn = Get<IAccounts>().SignInAnonymously();
    RunFor(5);
    EXPECT_FALSE(signIn.IsDone());
    Script("accounts", ServiceMode::Ok);
    RunFrames();
    EXPECT_TRUE(signIn.IsSucceeded());
}

TEST_F(LocalServicesTest, ADamagedFileIsMovedAside) {
    // Ends the run before its database is overwritten, so that the next start meets the damage.
    run.reset();
    const std::string damage(4096, 'x');
    Files::Write(folder.Path() / "StandIns.sqlite", damage);
    Restart();
    SignIn();
    // The damage is reported once, sign-in works on a new file, and the old bytes are kept
    // unchanged under another name.
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_EQ(Files::Read(folder.Path() / "StandIns.sqlite.damaged"), damage);
}

} // namespace
