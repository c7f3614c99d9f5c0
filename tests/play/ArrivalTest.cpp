/*
 * Follows the player to the dashboard from a start, a level, a challenge or an event, and checks
 * the tab, the queue of popups, the buttons with their badges, and that nothing stays in the way.
 * Progress is written straight into the level model and the preferences instead of being played.
 * Events come from a scripted service, which the tests set up before the session begins. Reaches
 * walks the queue by closing what is ahead of the popup it looks for.
 */
#include "core/config/PreferencesConstants.h"
#include "economy/daily/DailyRewardManager.h"
#include "home/arrival/DashboardManager.h"
#include "platform/async/ScriptedWaits.h"
#include "platform/services/notifications/IPush.h"
#include "support/HomeTest.h"

namespace Com::Pelvanto::Nyra::Dashboard {
namespace {

using namespace Driver;
using namespace UI;
using Economy::CurrencyType;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class ArrivalTest : public Testing::HomeTest {
protected:
    // Completes the steps in the order of play: dialog, first level, then for each mini game its
    // secret object, its clue level and the game itself. The episode needs at least as many secret
    // objects as mini games, or at throws.
    void CompleteFirstEpisode() {
        Levels().MetaGameIntroDialogRead(0);
        Levels().CompleteLevel(Levels().GetLevel(0, 0, 0));
        const LevelSystem::EpisodeModel episode = Levels().GetEpisode(0, 0);
        for (int index = 0; index < episode.numberOfMiniGames; ++index) {
            Levels().SecretObjectFound(0, 0, episode.secretObjects.at(index));
            Levels().CompleteLevel(Levels().GetClueLevel(0, 0, index));
            Levels().CompleteMiniGame(Levels().GetMiniGame(0, 0, index));
        }
    }

    // Setting the preference to 1 opens the daily challenge without the progress that would lead
    // to it.
    static void UnlockChallenges() {
        Util::Config::ConfigManager::Get().SetInt(
            Util::Constants::PreferencesConstants::ProgressFeatureDailyChallengePrefs, 1);
    }

    /// Closes the prompts that are ahead of it in the queue.
    bool Reaches(const std::string& popup) {
        // Waits up to two seconds for the popup and closes one between tries, five times over. A
        // true answer leaves the popup open; a false one has taken about ten seconds of game time
        // and five closings.
        for (int closed = 0; closed < 5; ++closed) {
            if (game->RunUntil([&] { return Popups().IsPopupActive(popup); }, 2)) {
                return true;
            }
            Popups().Close();
        }
        return false;
    }
};

// The dialog belongs to the first visit only. After the restart, skipping the intro must lead to
// the level again.
TEST_F(ArrivalTest, TheFirstLeadsThroughTheOpeningDialogIntoALevelAndSkipsItOnceRead) {
    Play({.scene = "Dashboard", .popup = "DialogPopup"});
    Play({.scene = "FindHidden"});
    Restart();
    Play({.scene = "Intro"});
    Tap("Skip");
    Until({.scene = "FindHidden"});
}

TEST_F(ArrivalTest, EachReasonEndsOnItsTabWithThePanelDown) {
    Begin();
    for (const Status status : {Status::JustOpened, Status::FromGame, Status::FromDailyChallenge,
                                Status::FromSpecialEvent, Status::FromIntro}) {
        Arrive(status);
        // Of these reasons only a return from a level ends on the story's tab.
        EXPECT_EQ(SelectedTab(), status == Status::FromGame ? StoryTab : MapTab);
    }
    CloseAllPopups();
    Manager().OpenStory();
    game->Wait(1);
    EXPECT_EQ(SelectedTab(), StoryTab);
    EXPECT_FALSE(Sight::IsLoading(*game) || Sight::IsBlocked(*game));
}

TEST_F(ArrivalTest, AStartBringsThePushGiftTheNewsAndTheEvent) {
    Begin();
    CompleteFirstEpisode();
    Restart();
    // The push is opened after the restart and before the dashboard is there, so its gift has to
    // wait for the arrival.
    game->GetEngine().standIns.OpenPush({.additionalData = {{"action", "giveReward"}, {"data", "Gold,100"}}});
    Until({.scene = "Dashboard"});
    // These three lines also check the order. Each call closes what the one before it found, so a
    // popup that came too early would be closed while looking for another and then missed.
    EXPECT_TRUE(Reaches("NotificationRewardPopup"));
    EXPECT_TRUE(Reaches("NewsletterPopup"));
    EXPECT_TRUE(Reaches("WinterFairPopup"));
}

TEST_F(ArrivalTest, TheNewsOpeningThatAStartWaitsForIsCountedAsAScriptedWait) {
    Begin();
    CompleteFirstEpisode();
    Restart();
    Until({.scene = "Dashboard"});
    ASSERT_TRUE(Popups().IsPopupActive("NewsletterPopup"));
    // Its panel grows into place in 0.28 seconds, and the loading panel stays up until it has.
    const double waited = ScriptedWaits::Get().Seconds();
    // Time moves in whole frames, so the measured wait may fall short by up to one.
    EXPECT_GE(waited, 0.28 - Driver::GameSession::FrameSeconds);
    // The upper bound shows that only the wait was counted, not the whole session.
    EXPECT_LT(waited, game->Seconds());
}

TEST_F(ArrivalTest, AChallengeAndAnEventLeadBackToTheirPopups) {
    Begin();
    CompleteFirstEpisode();
    UnlockChallenges();
    Arrive(Status::FromDailyChallenge);
    EXPECT_TRUE(Reaches("DailyChallengePopup"));
    Arrive(Status::FromSpecialEvent);
    EXPECT_TRUE(Reaches("WinterFairPopup"));
}

TEST_F(ArrivalTest, AnEventCannotOpenAnotherPopup) {
    // The popup of an event is named after its id, as WinterFair leads to WinterFairPopup. This id
    // would lead to the settings, which must not open as an event.
    game->Script("getNyraEvents", ServiceMode::Ok,
                 Json::parse(R"({"events":[{"id":"Settings","storyId":1000,"isStarted":true,"timeLeft":900000}]})"));
    Begin();
    CompleteFirstEpisode();
    Arrive(Status::JustOpened);
    EXPECT_FALSE(Reaches("SettingsPopup"));
}

TEST_F(ArrivalTest, EveryButtonOpensItsPopupAndTheBadgesFollowTheirCauses) {
    Begin();
    Arrive();
    // The same buttons are tapped further down, so this shows that they are hidden until their
    // features are unlocked.
    for (const char* locked : {"BottomLayout/BoxButton", "DailyChallengeButton", "WeeklyButton", "EventTile"}) {
        EXPECT_FALSE(Shows(locked)) << locked;
    }

    CompleteFirstEpisode();
    UnlockChallenges();
    Util::Config::ConfigManager::Get().SetInt(Util::Constants::PreferencesConstants::ProgressFeatureWeeklyBestPrefs, 1);
    Give(CurrencyType::BasicBox, 1);
    // Arriving again lets the dashboard take up the progress, the preferences and the box given
    // above.
    Arrive();
    const std::pair<const char*, const char*> buttons[] = {
        {"SettingsButton", "SettingsPopup"},       {"MarketButton", "MarketPopup"},
        {"DailyRewardButton", "DailyRewardPopup"}, {"WeeklyButton", "WeeklyBestDetectivesPopup"},
        {"EventTile", "WinterFairPopup"},          {"CollectionButton", "CollectionPopup"},
        {"InventoryButton", "InventoryPopup"},     {"DailyChallengeButton", "DailyChallengePopup"},
        {"BottomLayout/BoxButton", "BoxPopup"},    {"PromotionButton", "PromotionPopup"},
    };
    for (const auto& [button, popup] : buttons) {
        // Each button is tapped with no popup left over from the last one, which could cover it or
        // be taken for the new one.
        CloseAllPopups();
        Tap(button);
        EXPECT_TRUE(game->RunUntil([&] { return Sight::TopPopup(*game) == popup; }, 5)) << button;
    }

    EXPECT_TRUE(Shows("BottomLayout/BoxButton/Badge") && Shows("DailyRewardButton/Badge") &&
                Shows("DailyChallengeButton/Badge"));
    // One box was given, so spending one leaves none and its badge must go; collecting the daily
    // reward removes the other badge.
    Get<Economy::CurrencyHelper>().SpendCurrency(CurrencyType::BasicBox, 1, "Test");
    Get<Economy::DailyRewardManager>().Collected();
    EXPECT_FALSE(Shows("BottomLayout/BoxButton/Badge") || Shows("DailyRewardButton/Badge"));
}

TEST_F(ArrivalTest, ThePanelComesDownWhenASceneTaskOrAStepFails) {
    Begin();
    {
        // The subscription ends with this block, so the failing task is not added again when the
        // scene loads for the second part.
        Lifetime once;
        World::Get().SceneLoaded().Subscribe(once, [] {
            Find<DashboardManager>().AddSceneTask([]() -> Task<> { throw std::runtime_error("No scenery"); });
        });
        Arrive(Status::FromGame);
    }
    // The failure is reported once, and the arrival still goes on to its tab.
    EXPECT_THAT(game->TakeErrors(), ElementsAre(HasSubstr("No scenery")));
    EXPECT_EQ(SelectedTab(), StoryTab);

    // A return from a level asks for the story's tab.
    Lifetime once;
    // Takes away the controller that the story's tab needs while the scene is loading, so that a
    // step of the arrival itself fails.
    World::Get().SceneLoaded().Subscribe(once,
                                         [] { NodeAt("StoryCanvas").Require<BaseUIController>().DestroyComponent(); });
    Manager().OpenDashboard(Status::FromGame);
    Until({.scene = "Dashboard"});
    // Both halves must hold: an error was reported, and the screen is not blocked.
    EXPECT_FALSE(game->TakeErrors().empty() || Sight::IsBlocked(*game));
}

TEST_F(ArrivalTest, AnEventThatHasNotBegunSaysSoonAndOpensNothing) {
    game->Script(
        "getNyraEvents", ServiceMode::Ok,
        Json::parse(R"({"events":[{"id":"WinterFair","storyId":1000,"isStarted":false,"timeLeft":9000000}]})"));
    Begin();
    CompleteFirstEpisode();
    Arrive(Status::JustOpened);
    // An event that has not begun is still in the list with its tile, but must not open on
    // arrival. The last line asks the same after a tap on the tile.
    EXPECT_FALSE(Reaches("WinterFairPopup"));
    EXPECT_THAT(TextsOf("EventTile"), Contains("Soon"));
    EXPECT_FALSE(Shows("EventTile/Started"));
    Tap("EventTile");
    EXPECT_FALSE(Reaches("WinterFairPopup"));
}

TEST_F(ArrivalTest, AchievementsSayThatTheSignInFailedAndLeaveTheScreenFree) {
    game->Script("playGames", ServiceMode::Fail);
    Begin();
    Arrive();
    CloseAllPopups();
    // Drops the errors gathered up to here, so that the check below sees only the one that the tap
    // causes.
    game->TakeErrors();
    Tap("AchievementsButton");
    Until({.popup = "WarningPopup"});
    EXPECT_THAT(Texts(), Contains("Not signed in"));
    EXPECT_THAT(game->TakeErrors(), ElementsAre(HasSubstr("Social services failed to authenticate")));
    // The button must be within reach again after the warning, and the small loading sign switched
    // off.
    Play({.button = "AchievementsButton"});
    EXPECT_FALSE(Manager().ShowSmallLoading().Value());
}

} // namespace
} // namespace Com::Pelvanto::Nyra::Dashboard
