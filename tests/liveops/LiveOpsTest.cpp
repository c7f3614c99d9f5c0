/*
 * Plays the live services through the running game: the daily challenge, the events, the
 * newsletter and the weekly score. Most tests script the replies or the clock, start the game
 * through the privacy popup, and then read the managers' state. Restart begins a new run,
 * optionally some seconds later, while the saved data carries over. Two plain tests cover the
 * reward brackets and the end of a week without starting a game.
 */
#include "core/config/ConfigManager.h"
#include "liveops/challenge/IDailyChallengeManager.h"
#include "liveops/events/EventManager.h"
#include "liveops/newsletter/NewsletterManager.h"
#include "liveops/weekly/WeeklyScoreManager.h"
#include "support/GameTest.h"

namespace Com::Pelvanto::Nyra::LiveSystem {
namespace {

using namespace ::testing;
using Economy::RewardItem;
using Util::Config::ConfigManager;

constexpr double Day = 24 * 3600;

/// The services against the stand-ins, behind the privacy popup.
class LiveOpsTest : public Testing::GameTest {
protected:
    void Start() {
        Until({.button = "Agree"});
        // Gives the requests that follow the popup a second to be answered before a test looks at
        // the results.
        game->Wait(1);
    }

    IDailyChallengeManager& Manager() { return Get<IDailyChallengeManager>(); }
    const std::vector<DailyChallengePtr>& Challenges() { return Manager().DailyChallenges(); }
    const WeeklyModel& Weekly() { return Get<IWeeklyScoreManager>().GetWeeklyModel(); }

    void Complete(int rank) {
        // The newest challenge stands at the back of the list, so this completes the current
        // day's.
        Manager().CompleteChallenge(Challenges().back()->id, rank, 1234);
        game->Wait(1);
    }
};

TEST(DailyChallengeModelTest, ARankOutsideEveryBracketTakesTheLast) {
    const auto gold = [](float amount) { return std::vector<RewardItem>{{.amount = amount}}; };
    DailyChallengeModel challenge;
    EXPECT_THAT(challenge.EarnedItems(), IsEmpty());
    // A bracket includes its lower rank and excludes its upper one. Rank 0 therefore passes over
    // the empty 0 to 0 bracket and earns 3, rank 1 earns 2, and rank 3 earns 1. Rank 12 and a
    // missing rank fall to the last bracket.
    challenge.rewards = {{gold(9), 0, 0}, {gold(3), 0, 1}, {gold(2), 1, 3}, {gold(1), 3, 10}};
    const std::pair<std::optional<int>, float> cases[] = {{0, 3}, {1, 2}, {3, 1}, {12, 1}, {std::nullopt, 1}};
    for (const auto& [rank, amount] : cases) {
        challenge.rank = rank;
        EXPECT_EQ(challenge.EarnedItems(), gold(amount)) << rank.value_or(-1);
    }
}

TEST(WeeklyScoreTest, AWeekEndsOnTheNextMonday) {
    // 3 January 2024 is a Wednesday and 7 January a Sunday, so both lead to Monday the 8th. A time
    // on that Monday itself already belongs to the next week, which ends on the 15th.
    EXPECT_EQ(WeeklyScoreManager::GetNextMonday({2024, 1, 3, 15}), DateTime(2024, 1, 8));
    EXPECT_EQ(WeeklyScoreManager::GetNextMonday({2024, 1, 7, 23}), DateTime(2024, 1, 8));
    EXPECT_EQ(WeeklyScoreManager::GetNextMonday({2024, 1, 8, 0, 30}), DateTime(2024, 1, 15));
}

TEST_F(LiveOpsTest, AResultBecomesClaimableWhenItsDayRunsOutInPlay) {
    Start();
    ASSERT_THAT(Challenges(), SizeIs(1));
    // A rank of -1 means that there is none, and is stored as an empty optional.
    Complete(-1);
    EXPECT_FALSE(Challenges()[0]->IsPlayable());
    EXPECT_EQ(Challenges()[0]->rank, std::nullopt);

    // The day passes while the game is suspended, so the change must be noticed on return, without
    // a restart.
    game->Suspend(Day);
    game->Wait(2);
    ASSERT_THAT(Challenges(), SizeIs(2));
    EXPECT_TRUE(Challenges()[0]->IsClaimable());
    EXPECT_THAT(Challenges()[0]->versionId, Not(IsEmpty()));
    EXPECT_TRUE(Challenges()[1]->IsPlayable());
    EXPECT_TRUE(Manager().ClaimChallenge(Challenges()[0]->id));
    // The first claim uses up the reward, so a second one is refused.
    EXPECT_FALSE(Manager().ClaimChallenge(Challenges()[0]->id));
}

TEST_F(LiveOpsTest, NoBadReplyHoldsTheStartOrLosesAResult) {
    Start();
    // This result, with rank 4, has to outlast the bad replies below.
    Complete(4);
    const std::pair<ServiceMode, const char*> cases[] = {
        {ServiceMode::Fail, "{}"},
        {ServiceMode::Hang, "{}"},
        {ServiceMode::Ok, "7"},
        {ServiceMode::Ok, R"({"dailyChallenge": [], "events": [], "news": {}})"},
        {ServiceMode::Ok, R"({"dailyChallenge": [{"date": "soon"}], "events": [{"id": "Unknown", "timeLeft": 90000}],
                              "news": {"version": "x", "url": 1, "descriptions": []}})"}};
    for (const auto& [mode, reply] : cases) {
        SCOPED_TRACE(reply);
        Restart();
        for (const char* function : {"getNyraDailyChallenge", "getNyraEvents", "getNyraNewsletter"}) {
            // Scripted after Restart and before the popup is reached, so that the new run's first
            // requests already meet the bad reply.
            game->Script(function, mode, Json::parse(reply));
        }
        // The popup must appear within the limit even while the services hang.
        Until({.button = "Agree"}, 10);
        Manager().Refresh();
        // A hanging call needs the longer wait, until the game gives up on it.
        game->Wait(mode == ServiceMode::Hang ? 21 : 1);
        EXPECT_EQ(Manager().LoadStatus().Value(), ChallengeLoadStatus::NoChallenge);
        EXPECT_THAT(Get<EventManager>().Events().Value(), IsEmpty());
        EXPECT_FALSE(game->Await(Get<Newsletter::NewsletterManager>().ShowNewsletterPopup()));
        EXPECT_THAT(game->TakeErrors(), Each(AnyOf(HasSubstr("getNyra"), HasSubstr("no readable date"))));
    }

    // A day later the result is claimable, and still has its rank although the leaderboards fail.
    Restart(Day);
    game->Script("leaderboards", ServiceMode::Fail);
    Start();
    ASSERT_THAT(Challenges(), SizeIs(2));
    EXPECT_TRUE(Challenges()[0]->IsClaimable());
    EXPECT_EQ(Challenges()[0]->rank, 4);
}

TEST_F(LiveOpsTest, WithoutTheGameServicesThereIsNoChallengeToWaitFor) {
    game->Script("gameServices", ServiceMode::Fail);
    Start();
    EXPECT_EQ(Manager().LoadStatus().Value(), ChallengeLoadStatus::NoChallenge);
}

TEST_F(LiveOpsTest, WeeklyPointsComeOnceADayAndStartAgainEachWeek) {
    // A Wednesday, so that the short restarts below stay within one day and one week.
    game->SetClock({2030, 1, 9, 12});
    Start();
    EXPECT_EQ(Weekly().score, 50);
    EXPECT_LT(Weekly().rank, 199);

    // A minute later it is still the same day, so the 50 points are not paid again.
    Restart(60);
    Start();
    EXPECT_EQ(Weekly().score, 50);
    ConfigManager::Get().SetString("Weekly_Best_Detectives", R"({"rank": 7, "score": 9000.0})");
    // A date that cannot be read counts as none, so the day's 50 points come on top of the stored
    // 9000. The missing end date does not clear the score.
    ConfigManager::Get().SetString("Weekly_Best_Detectives_Date", "never");
    ConfigManager::Get().DeleteKey("Weekly_Best_Detectives_End");

    Restart(60);
    Start();
    EXPECT_EQ(Weekly().score, 9050);
    EXPECT_EQ(Weekly().rank, 0);

    // Seven days on, a Monday has passed: the 9050 points are gone and the new week opens with its
    // first 50.
    Restart(7 * Day);
    Start();
    EXPECT_EQ(Weekly().score, 50);
    EXPECT_GT(Weekly().rank, 0);
}

} // namespace
} // namespace Com::Pelvanto::Nyra::LiveSystem
