/*
 * Follows the tutorials of the home screen in detail: the first repair, the opening of a box and
 * the start of a daily challenge. SetUp records the progress during the intro, before the home
 * screen opens and decides what to teach; the tests add what their case needs and then arrive
 * there. Buttons under CreatedViews are the tutorial's copies, so tapping them follows the lesson.
 * Switching the tutorials off and on lets a test bring the game to a state that a lesson would
 * otherwise interrupt.
 */
#include "core/config/PreferencesConstants.h"
#include "economy/inventory/InventorySystem.h"
#include "home/meta/MetaGameManager.h"
#include "liveops/challenge/IDailyChallengeManager.h"
#include "support/HomeTest.h"

namespace Com::Pelvanto::Nyra::Tutorial {
namespace {

using namespace Driver;
using Economy::ItemType;

class HomeTutorialTest : public Testing::HomeTest {
protected:
    /// The player has won two levels, which is when the first repair is taught.
    void SetUp() override {
        Play({.scene = "Intro"});
        Levels().MetaGameIntroDialogRead(0);
        Levels().CompleteLevel(Levels().GetClueLevel(0, 0, 0));
        Levels().CompleteLevel(Levels().GetLevel(0, 0, 0));
    }

    int Held(ItemType item) { return Get<Economy::InventorySystem>().GetAmount(item); }
};

TEST_F(HomeTutorialTest, TheFirstRepairIsPaidForAndLeadsBackToTheStory) {
    Arrive(Status::FromGame);
    ASSERT_EQ(Sight::TopPopup(*game), "TutorialPopup");
    // One cloth is in hand before the repair and none after it, which shows that the repair was
    // paid for.
    EXPECT_EQ(Held(ItemType::Cloth), 1);
    Play({.button = "CreatedViews/ContinueButton"});
    EXPECT_EQ(Progress::Repairs(*game), 1);
    EXPECT_EQ(Held(ItemType::Cloth), 0);

    Tap("CreatedViews/ContinueButton");
    game->Wait(1);
    EXPECT_EQ(SelectedTab(), Dashboard::UI::StoryTab);
    // The popup must be closed and no lesson may be pending, or it would open again on a later
    // visit.
    EXPECT_FALSE(Popups().IsPopupActive("TutorialPopup") || Find<MetaGame::MetaGameManager>().HasTutorial());
    EXPECT_TRUE(Shows("MapButton") && Shows("SettingsButton"));
}

TEST_F(HomeTutorialTest, ASkipGivesTheScreenBackAndTheRepairIsTaughtAgainWithoutASecondGift) {
    Levels().MetaGameLevelDialogRead(0, 0);
    Arrive();
    Tap("TutorialNext");
    Tap("TutorialSkip");
    Until({.button = "Strip/Gold"});
    EXPECT_TRUE(Shows("MansionBuilding/Arrow") && Shows("MetaDrawerButton") && Shows("MarketButton"));

    Arrive();
    // The skipped repair left its cloth unspent, so a second gift would make this 2.
    EXPECT_EQ(Held(ItemType::Cloth), 1);
    Play({.button = "CreatedViews/FixButton"});
}

TEST_F(HomeTutorialTest, AFirstRepairThatFinishesTheHallWaitsForItsDialogs) {
    // Object 3 is left out, so the repair that is taught is the last one in the hall and moves the
    // model on from level 0 to level 1.
    for (const int objectId : {0, 1, 2, 4, 5, 6}) {
        Levels().FixObject(0, 0, objectId);
    }
    Arrive();
    Play({.button = "CreatedViews/ContinueButton"});
    EXPECT_EQ(Find<MetaGame::MetaGameManager>().MetaGameLevelModel().levelId, 1);
    Tap("TutorialSkip");
    Until({.button = "MapButton"});
}

TEST_F(HomeTutorialTest, ABoxIsOpenedAndThenAChallengeIsStarted) {
    Levels().MetaGameLevelDialogRead(0, 0);
    // With a repair already made, the box is what is left to teach.
    Levels().FixObject(0, 0, 3);
    Give(Economy::CurrencyType::PremiumBox, 1);
    Arrive();
    CloseAllPopups();
    Tap("MansionButton");
    Tap("CreatedViews/BoxButton");
    Tap("CreatedViews/Button");
    Until({.popup = "GiveBoxPopup"});
    EXPECT_EQ(Held(ItemType::PremiumBox), 0);

    // The map is open already when the challenge's tutorial falls due.
    Util::Config::ConfigManager::Get().SetInt(Util::Constants::PreferencesConstants::ProgressFeatureDailyChallengePrefs,
                                              1);
    // Tutorials are off while the dashboard opens, or the lesson would start before the map is
    // there.
    Util::TutorialUtility::SetShowTutorials(false);
    Manager().OpenDashboard(Status::FromIntro);
    const Ref<Node> oldMap = NodeAt("MapArea");
    // The reference turns null when its node is destroyed, which shows that the old dashboard is
    // gone.
    game->RunUntil([&] { return !oldMap; });
    game->RunFrames();
    // The switch below has to be made while the new dashboard is still loading, so this is checked
    // first.
    ASSERT_TRUE(Sight::IsLoading(*game));
    Util::TutorialUtility::SetShowTutorials(true);
    Until({.scene = "Dashboard", .popup = "TutorialPopup"});
    Tap("TutorialNext");
    Tap("CreatedViews/DailyChallengeButton");
    Tap("CreatedViews/PlayButton");
    EXPECT_TRUE(game->RunUntil([&] { return Manager().ActiveChallenge().has_value(); }));
}

TEST_F(HomeTutorialTest, AChallengeBeyondTheEdgeOfASquareScreenIsScrolledIntoView) {
    constexpr double Day = 24 * 3600;
    Levels().MetaGameLevelDialogRead(0, 0);
    Levels().FixObject(0, 0, 3);
    Util::Config::ConfigManager::Get().SetInt(Util::Constants::PreferencesConstants::ProgressFeatureDailyChallengePrefs,
                                              1);
    Util::TutorialUtility::SetShowTutorials(false);
    // Yesterday's challenge was played with the tutorials off, so its row, which waits to be claimed, comes first.
    Arrive();
    auto& challenges = Get<LiveSystem::IDailyChallengeManager>();
    // The list of challenges is empty or stale until it has loaded, and its first entry is read
    // next.
    Until({.custom = [&] { return challenges.LoadStatus().Value() == LiveSystem::ChallengeLoadStatus::Loaded; }});
    const std::string played = challenges.DailyChallenges().at(0)->id;
    challenges.CompleteChallenge(played, 0, 1000);
    Util::TutorialUtility::SetShowTutorials(true);
    // Set before the restart, since the new session opens its window in this size. Day is 86400
    // seconds, so the challenge just played becomes yesterday's.
    window.width = 1024;
    window.height = 768;
    Restart(Day);

    Until({.scene = "Dashboard", .popup = "TutorialPopup"});
    Tap("TutorialNext");
    Tap("CreatedViews/DailyChallengeButton");
    Until({.button = "CreatedViews/PlayButton"});
    // The point is read only once the play button is shown, so it is where the hand rests after
    // scrolling.
    const Vec2 hand = Sight::Hands().back().point;
    EXPECT_TRUE(Rect::FromCorners(Vec2(0), Screen::Get().Size()).Contains(hand)) << hand.x << ", " << hand.y;
    game->Tap(hand);
    ASSERT_TRUE(game->RunUntil([&] { return Manager().ActiveChallenge().has_value(); }));
    // The played row comes first, so a hand on the wrong row would be noticed here.
    EXPECT_NE(Manager().ActiveChallenge()->challengeId, played);
}

} // namespace
} // namespace Com::Pelvanto::Nyra::Tutorial
