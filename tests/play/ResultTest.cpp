#include "core/config/TutorialUtility.h"
#include "core/flow/GameManager.h"
#include "driver/Levels.h"
#include "economy/balances/GoldSystem.h"
#include "economy/balances/HintSystem.h"
#include "economy/currency/CurrencyHelper.h"
#include "gameplay/scoring/LevelCompleteStatus.h"
#include "market/ads/IAdController.h"
#include "progression/ILevelSystemController.h"
#include "support/GameTest.h"
#include "support/HoldIntro.h"
#include "ui/popups/IPopupController.h"

namespace Com::Pelvanto::Nyra::Gameplay {
namespace {

using enum Economy::CurrencyType;
using Economy::RewardItem;
using Revizidur::AdSystem::IAdController;
using Revizidur::PopupSystem::IPopupController;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using ::testing::Not;

constexpr const char* StoryResult = "LevelFinishedPopup";
constexpr const char* ChallengeResult = "LevelFinishedLeaderboardPopup";

class ResultTest : public Testing::GameTest {
protected:
    /// The first clue level, won with 1,350 points.
    LevelCompleteStatus Won(std::vector<RewardItem> rewards) {
        // Only the first call in a test starts the game; later ones just build another result. It
        // waits for a rewarded video to be ready, so a popup opened next has one to offer.
        if (!game->IsStarted()) {
            Play({.scene = "Intro"});
            Testing::HoldIntro();
            game->RunUntil([this] { return Get<IAdController>().HasRewardedAd().Value(); });
        }
        // The points shown are the sum of three parts: 1000 + 200 + 150 = 1,350.
        return {.score = 1000,
                .timeBonus = 200,
                .accuracyBonus = 150,
                .totalCandy = 12,
                .rewards = std::move(rewards),
                .targetCandy = 50,
                .levelModel = Get<LevelSystem::ILevelSystemController>().GetClueLevel(0, 0, 0),
                .isStoryLevel = true};
    }

    // Returns once the popup has opened, while its animation may still be running. Both arguments
    // go to either popup, the leaderboard's name included.
    void Show(const LevelCompleteStatus& status, const char* popup = StoryResult) {
        game->Await(
            Get<IPopupController>().OpenAsync(popup, {{"levelCompleteStatus", status}, {"leaderboardId", "Daily"}}));
    }

    // Taking the calls empties the record for every service, not just the one asked for, so a
    // second query sees only what came after the first.
    std::vector<std::string> Calls(std::string_view service) {
        std::vector<std::string> calls;
        for (const ServiceCall& call : game->GetEngine().standIns.TakeCalls()) {
            if (call.service == service) {
                calls.push_back(call.call);
            }
        }
        return calls;
    }

    float Purse() { return Get<Economy::GoldSystem>().Amount().Value(); }
};

TEST_F(ResultTest, TheGoldLineEndsOnWhatADoublyBoostedLevelPaid) {
    game->RunFrames();
    Util::TutorialUtility::SetShowTutorials(false);
    Driver::Levels::Start(*game, {.clue = true, .boosters = {Economy::BoosterType::DoubleGain}});
    Get<Economy::CurrencyHelper>().AddCurrency(DoubleGold, 3600, "Test");
    const float before = Purse();
    Play({.popup = StoryResult});
    Until({.button = "Next"});

    EXPECT_EQ(Purse() - before, 150);
    // With both boosts active the gold line carries x3, and its final figure has to match the 150
    // that reached the purse.
    EXPECT_THAT(TextsOf("Lines"), ElementsAre("150", "x3", "2", "x2", "1"));
    Tap("Next");
    Until({.scene = "Dashboard"});
}

TEST_F(ResultTest, SkippingAtAnyMomentGivesTheSamePictureAsWaiting) {
    LevelCompleteStatus status = Won({{Gold, 100}, {Hammer, 1}, {Tape, 2}, {BasicBox, 1}, {GoldCollectable, 1}});
    status.isDoubleGain = true;
    // Takes in positions as well as texts, so an element left halfway through its movement counts
    // as a difference.
    const auto picture = [] {
        return std::tuple(TextsOf("Tally"), TextsOf("Lines"), TextsOf("Clue"), TextsOf("PlayerRow"),
                          Driver::Sight::PointOn("Tally"), Driver::Sight::PointOn("Social"));
    };
    Show(status);
    const double start = game->Seconds();
    // The time until Login appears is taken as the length of the animation, and the loop below
    // places its skips within it.
    Until({.button = "Login"});
    const double length = game->Seconds() - start;
    Until({.button = "Next"});
    EXPECT_THAT(TextsOf("Tally"), ElementsAre("1,350"));
    // Gold goes from 100 to 200, tape from 2 to 4 and hammers from 1 to 2, each marked x2. The box
    // and the collectable stay at 1 and have no multiplier.
    EXPECT_THAT(TextsOf("Lines"), ElementsAre("200", "x2", "1", "4", "x2", "2", "x2", "1"));
    EXPECT_THAT(TextsOf("Clue"), Not(IsEmpty()));
    const auto waited = picture();

    // Starts 0.1 seconds before the end and moves the skip 0.53 seconds earlier each time, until
    // it would fall before the opening. The trace names the moment that failed.
    for (double early = 0.1; early < length; early += 0.53) {
        SCOPED_TRACE(length - early);
        Show(status);
        game->Wait(length - early);
        game->Tap("SkipView/Skip");
        // The short limit matters: with a long one, a skip that did nothing would still reach the
        // right picture by waiting.
        Until({.button = "Next"}, 0.2);
        game->Wait(0.5);
        EXPECT_EQ(picture(), waited);
    }
}

TEST_F(ResultTest, ClosingAtAnyMomentLeavesNothingBehindForTheNextResult) {
    LevelCompleteStatus status = Won({{Gold, 100}, {Hammer, 1}});
    // Nothing closes the popup here; the next Show arrives while the last result is at a different
    // point of its animation: 0, 0.7, 1.4 and so on up to 10.5 seconds.
    for (double moment = 0; moment < 11; moment += 0.7) {
        Show(status);
        game->Wait(moment);
    }
    status.rewards = {{BasicBox, 1}};
    status.isStoryLevel = false;
    Show(status);
    Until({.button = "Next"});
    // The match is exact, so a gold or hammer line left over from the results before would fail
    // it.
    EXPECT_THAT(TextsOf("Panel"), ElementsAre("Scene Solved!", "1,350", "1")) << "a box is no candidate for the reel";

    Show(Won({{Gold, 100}, {Hammer, 1}}));
    Tap("SkipView/Skip");
    game->Wait(0.5);
    Get<IPopupController>().ClearAll();
    // Gives whatever was still scheduled when the popup was cleared time to run without it.
    game->Wait(3);
}

TEST_F(ResultTest, OneVideoPaysTheBonusOnceAndSparesTheInterstitial) {
    LevelCompleteStatus status = Won({{Gold, 30}, {BasicBox, 1}});
    status.showAd = true;
    Show(status);
    // Read after the popup has opened, so the differences below hold only the video's bonus and
    // not the level's own reward.
    const float before = Purse();
    Tap("SkipView/Skip");
    Tap("Watch");
    // Ends the first video early. The second Watch starts another, which is left to run to its end
    // during the wait.
    Tap("StandInSkip");
    Tap("Watch");
    EXPECT_EQ(Purse(), before) << "a video that is closed early pays nothing";
    game->Wait(5);
    EXPECT_EQ(Purse(), before + 30);
    // The line shows reward and bonus together, 30 + 30 = 60, while the purse has grown by 30
    // since it was read.
    EXPECT_THAT(TextsOf("Lines"), ElementsAre("60", "1"));
    EXPECT_FALSE(Driver::Sight::FindButton("Watch"));

    // A further video started past the popup's button must not pay the same bonus again.
    Get<IAdController>().ShowRewardBasedVideo("doubleGold");
    game->Wait(5);
    EXPECT_EQ(Purse(), before + 30);
    Tap("Next");
    Until({.scene = "Dashboard"});
    EXPECT_THAT(Calls("ads"), Not(Contains("ShowInterstitial")));
}

TEST_F(ResultTest, ABonusThatNoLineShowsIsStillPaid) {
    Show(Won({{Hint, 2}}));
    const int before = Get<Economy::HintSystem>().Amount().Value();
    Tap("SkipView/Skip");
    Tap("Watch");
    game->Wait(5);
    EXPECT_EQ(Get<Economy::HintSystem>().Amount().Value(), before + 2);
}

TEST_F(ResultTest, TheOfferWaitsForItsDelayAndNextShowsOneInterstitial) {
    // Has to be set before Won, which starts the game.
    game->Script("remoteConfig", ServiceMode::Ok, Json{{"nyra_offer_delay", "24"}});
    LevelCompleteStatus status = Won({{Gold, 60}});
    status.levelModel.levelType = LevelSystem::LevelType::DailyChallenge;
    status.showAd = true;
    // The clock moves on from where the last pass left it: 23 hours is still short of the delay of
    // 24, and 2 more make 25.
    for (const auto& [hoursLater, isOffered] : {std::pair(23, false), std::pair(2, true)}) {
        game->SetClock(DateTime::Now().AddSeconds(hoursLater * 3600));
        Show(status, ChallengeResult);
        Until({.button = "Next"});
        EXPECT_THAT(Texts(), IsSupersetOf({"1,350", "60"}));
        EXPECT_EQ(Driver::Sight::FindButton("Watch").has_value(), isOffered);
    }

    // Declared before the Lifetime, so the list outlives the subscription that writes to it.
    std::vector<Manager::DashboardOpenStatus> arrivals;
    Lifetime watching;
    Get<Manager::GameManager>().ProcessDashboard().Subscribe(watching,
                                                             [&](auto arrival) { arrivals.push_back(arrival); });
    // While the ad hangs, two taps on Next must neither lead home nor ask for a second ad. Once it
    // is let through, exactly one arrival and one interstitial remain.
    game->Script("ads", ServiceMode::Hang);
    game->Tap("Next");
    game->Tap("Next");
    game->Wait(2);
    EXPECT_THAT(arrivals, IsEmpty());
    game->Script("ads", ServiceMode::Ok);
    Until({.scene = "Dashboard"});
    EXPECT_THAT(arrivals, ElementsAre(Manager::DashboardOpenStatus::FromDailyChallenge));
    EXPECT_THAT(Calls("ads"), Contains("ShowInterstitial").Times(1));
}

} // namespace
} // namespace Com::Pelvanto::Nyra::Gameplay
