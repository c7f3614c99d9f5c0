/*
 * Taps through the story cards, the case file and its analysis on a running game, and checks what
 * the player sees, pays and keeps. To get to a late point quickly, the helpers record found clues
 * and won mini-games straight in the level controller, and then open the dashboard so that the
 * screens show that progress. The helpers share storyId, which says whose clues they solve. SetUp
 * passes the boot gate, and a test that restarts the game has to pass it again before it goes on.
 */
#include "core/config/TutorialUtility.h"
#include "core/flow/GameManager.h"
#include "core/util/TimeFormatter.h"
#include "driver/Levels.h"
#include "economy/balances/GoldSystem.h"
#include "economy/boosters/BoosterSystem.h"
#include "economy/energy/EnergySystem.h"
#include "engagement/notifications/INotificationManager.h"
#include "progression/ILevelSystemController.h"
#include "progression/episode/EpisodePopup.h"
#include "progression/features/ProgressFeatureManager.h"
#include "support/GameTest.h"
#include "ui/buttons/SwitchButton.h"

namespace Com::Pelvanto::Nyra::StoryScreens {
namespace {

using namespace LevelSystem;
using Economy::BoosterType;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using ::testing::StartsWith;

// A zero-based index: the analysis belongs to the third clue of the first episode, so the two
// clues before it have to be solved first.
constexpr int AnalysisIndex = 2;
constexpr float AnalysisSeconds = 120;
constexpr float AnalysisPrice = 48;

class StoryScreensTest : public Testing::GameTest {
protected:
    void SetUp() override {
        Driver::Levels::PassBootGate(*game);
        Util::TutorialUtility::SetShowTutorials(false);
        Levels().MetaGameIntroDialogRead(0);
    }

    ILevelSystemController& Levels() { return Get<ILevelSystemController>(); }
    int Energy() { return Get<Economy::EnergySystem>().Amount().Value(); }
    float Gold() { return Get<Economy::GoldSystem>().Amount().Value(); }
    MiniGameModel Analysis() { return Levels().GetMiniGame(0, 0, AnalysisIndex); }
    std::vector<std::string> Popups() { return Driver::Sight::Popups(*game); }

    // Takes the secret object and the clue level by the same index, so the two lists of an episode
    // must run in parallel. The mini-game of the clue is left unplayed, which is how StartAnalysis
    // gets one to start. An index past the last secret object throws from at().
    void FindClue(int episodeId, int index) {
        Levels().SecretObjectFound(storyId, episodeId, Levels().GetEpisode(storyId, episodeId).secretObjects.at(index));
        Levels().CompleteLevel(Levels().GetClueLevel(storyId, episodeId, index));
    }

    /// Finds the first clues of an episode, sees them and wins their games.
    void SolveClues(int episodeId, int count) {
        for (int index = 0; index < count; ++index) {
            FindClue(episodeId, index);
            MiniGameModel miniGame = Levels().GetMiniGames(Levels().GetEpisode(storyId, episodeId)).at(index);
            // Finding a clue leaves a mark in the mini-game's progress that it was just unlocked.
            // Clearing and saving it counts as having seen the clue, so the case file has no new
            // clue to present.
            miniGame.gameProgress.clear();
            Levels().SaveMiniGame(miniGame);
            Levels().CompleteMiniGame(miniGame);
        }
    }

    void SolveEpisodes(int count) {
        for (int episodeId = 0; episodeId < count; ++episodeId) {
            SolveClues(episodeId, Levels().GetEpisode(storyId, episodeId).numberOfMiniGames);
        }
    }

    /// Goes home, and past its prompts.
    void GoHome() {
        Get<Manager::GameManager>().OpenDashboard(Manager::DashboardOpenStatus::JustOpened);
        Until({.scene = "Dashboard"});
        // Prompts can follow one another, so one CloseAll may not be enough. The loop ends once a
        // wait with a limit of 1 passes without a popup.
        while (game->RunUntil([this] { return !Popups().empty(); }, 1)) {
            game->Wait(1);
            Get<Revizidur::PopupSystem::IPopupController>().CloseAll();
            game->Wait(1);
        }
    }

    void OpenCaseFile() {
        GoHome();
        Tap("ContinueButton");
        Until({.button = "EpisodePlayButton"});
    }

    void CloseCaseFile() {
        Tap("MiniGames/Close");
        Until({.button = "NextStory"});
    }

    // Waits for the dialog before playing on. The case file is a popup of its own, and without the
    // first wait the play towards it could end before the dialog had come up.
    void ReadDialog() {
        Until({.popup = "DialogPopup"});
        Play({.popup = "EpisodePopup"});
        Until({.button = "EpisodePlayButton"});
    }

    // Solves clues 0 and 1 and merely finds clue 2, so the analysis is the one mini-game left to
    // start from the case file. It returns while the analysis is running, with the speed-up on
    // offer.
    void StartAnalysis() {
        SolveClues(0, AnalysisIndex);
        FindClue(0, AnalysisIndex);
        OpenCaseFile();
        Tap("EpisodePlayButton");
        ReadDialog();
        Until({.button = "SpeedUpButton"});
    }

    void SpendAllEnergy() { Get<Economy::EnergySystem>().Spend(Energy(), "Test"); }

    /// The story whose clues are being solved.
    int storyId = 0;
};

TEST_F(StoryScreensTest, ACardOpensItsCaseFileAndPlayIsPaidOnceWithTheChosenBooster) {
    SolveEpisodes(3);
    for (const BoosterType booster : {BoosterType::ObjectImage, BoosterType::DisableObjectName}) {
        Get<Manager::Progress::ProgressFeatureManager>().CompleteBoosterTutorial(booster, GameType::Hidden);
    }
    // The two boosters are paid for differently: ObjectImage is taken from a count, while
    // DoubleGain is unlimited and active as soon as it is switched on.
    Get<Economy::BoosterSystem>().AddBooster(BoosterType::ObjectImage, 2, "Test");
    Get<Economy::BoosterSystem>().AddUnlimited(BoosterType::DoubleGain, 600, "Test");
    OpenCaseFile();
    CloseCaseFile();

    const Vec2 middle = Screen::Get().Size() / 2.0F;
    // Aims beside the middle card, at its neighbour. The offset is 0.9 of half the screen's
    // height: at 780 by 360 the middle is (390, 180) and the tap lands at (552, 180).
    game->Tap(middle + Vec2(middle.y * 0.9F, 0));
    Until({.popup = "WarningPopup"});
    EXPECT_THAT(Texts(), Contains("Not so fast"));
    Play({.button = "NextStory"});

    game->Tap(middle);
    // The second tap comes while the first is still opening the case file. The check for exactly
    // one popup below shows that it did not open another.
    game->Tap(middle);
    Tap("Boosters/ObjectImage");
    Tap("Boosters/DoubleGain");
    EXPECT_THAT(Popups(), ElementsAre("EpisodePopup"));
    EXPECT_TRUE(Get<Economy::BoosterSystem>().IsBoosterActive(BoosterType::DoubleGain));

    const int energy = Energy();
    const int boosters = Get<Economy::BoosterSystem>().GetBoosterCount(BoosterType::ObjectImage);
    // The point is looked up once, before the first tap, so that the second tap lands on the same
    // spot even if the button has gone by then. A play that was paid twice would cost 30 energy
    // and two boosters instead of 15 and one.
    const Vec2 play = Driver::Sight::PointOn("EpisodePlayButton").value();
    game->Tap(play);
    game->Tap(play);
    ASSERT_TRUE(game->RunUntil([] { return World::Get().SceneName().starts_with("Find"); }));
    EXPECT_EQ(Energy(), energy - 15);
    // Episodes 0, 1 and 2 were solved at the start, so the one to play is 3.
    EXPECT_EQ(Get<Manager::GameManager>().ActiveLevelModel()->episodeId, 3);
    EXPECT_EQ(Get<Economy::BoosterSystem>().GetBoosterCount(BoosterType::ObjectImage), boosters - 1);
}

TEST_F(StoryScreensTest, ALockedBoosterStaysOff) {
    SolveEpisodes(3);
    OpenCaseFile();
    // value() throws if no lock is on the screen, so the loop below cannot pass merely because the
    // booster is missing.
    const Vec2 locked = Driver::Sight::PointOn("Boosters/DoubleGain/Lock").value();
    game->Tap(locked);
    for (const UI::SwitchButton* button : World::Get().FindAll<UI::SwitchButton>()) {
        EXPECT_FALSE(button->GetNode().Name() == "DoubleGain" && button->IsOn());
    }
}

TEST_F(StoryScreensTest, WithoutEnergyAVideoPaysButOnlyWhenItIsWatchedToItsEnd) {
    SolveClues(0, 1);
    OpenCaseFile();
    SpendAllEnergy();
    // Finds the video by its label, because the warning popup has several buttons. ASSERT_NE
    // returns from the lambda alone, and must come before the iterator is used.
    const auto watchVideo = [this] {
        Tap("EpisodePlayButton");
        Until({.popup = "WarningPopup"});
        const auto buttons = Driver::Sight::Buttons();
        const auto video = std::ranges::find(buttons, "Free", &Driver::Sight::Control::text);
        ASSERT_NE(video, buttons.end());
        game->Tap(video->point);
    };

    Tap("EpisodePlayButton");
    Until({.popup = "WarningPopup"});
    EXPECT_THAT(Texts(), Contains("Notify me"));
    Tap("Panel/Close");

    // A video that is broken off must pay for nothing. The long wait gives a level that started by
    // mistake the time to show itself.
    game->Script("ads", ServiceMode::Cancel);
    watchVideo();
    game->Wait(10);
    EXPECT_THAT(Popups(), ElementsAre("EpisodePopup"));

    game->Script("ads", ServiceMode::Ok);
    watchVideo();
    EXPECT_TRUE(game->RunUntil([] { return World::Get().SceneName().starts_with("Find"); }));
    // The level began at zero energy, and the video must leave neither a debt nor a surplus.
    EXPECT_EQ(Energy(), 0);
}

TEST_F(StoryScreensTest, AnAnalysisWaitsOverARestartAndIsCollected) {
    StartAnalysis();
    // Half of the 120 seconds pass over the restart, which leaves at most 60. Going home uses up a
    // little more, so the countdown reads 00:00 and some seconds.
    Restart(AnalysisSeconds / 2);
    Driver::Levels::PassBootGate(*game);
    OpenCaseFile();
    EXPECT_THAT(Texts(), Contains(StartsWith("00:00:")));
    EXPECT_EQ(Analysis().miniGameStatus, MiniGameStatus::Waiting);

    // The other half passes while the game is suspended, so the analysis must be ready almost at
    // once afterwards, hence the short limit.
    game->Suspend(AnalysisSeconds / 2);
    Until({.button = "CollectButton"}, 1);
    Tap("CollectButton");
    ReadDialog();
    EXPECT_EQ(Analysis().miniGameStatus, MiniGameStatus::Completed);
    EXPECT_THAT(Texts(), Not(Contains("Collect")));
}

TEST_F(StoryScreensTest, TheEndOfAnAnalysisIsAnnounced) {
    // The registration is left running, since it needs the answer that the next tap gives. Waiting
    // for it here would keep that tap from happening.
    Get<Revizidur::NotificationSystem::INotificationManager>().RegisterNotifications().Forget();
    Tap("StandInAllow");
    StartAnalysis();
    Restart(AnalysisSeconds / 2);
    Driver::Levels::PassBootGate(*game);
    // The two halves add up to the full 120 seconds, one over a restart and one in suspension. The
    // count of one shows that the restart neither lost the announcement nor doubled it.
    game->Suspend(AnalysisSeconds / 2);
    game->Wait(2);
    const auto isAnnouncement = [](const ServiceCall& call) {
        // A call without an id reads as 0 and so does not match.
        return call.call == "Show" && call.args.value("id", 0) == 200;
    };
    EXPECT_EQ(std::ranges::count_if(game->GetEngine().standIns.TakeCalls(), isAnnouncement), 1);
}

TEST_F(StoryScreensTest, ASpeedUpIsPaidOnceAndOutlastsAQuitInItsFlight) {
    StartAnalysis();
    // With no gold the speed-up must lead to a warning and leave the analysis as it is.
    Get<Economy::GoldSystem>().Spend(Gold(), "Test");
    Tap("SpeedUpButton");
    Until({.popup = "WarningPopup"});
    Tap("Panel/Close");

    // Enough for three payments, so that a second one would go through and show. From 144 gold,
    // one payment of 48 leaves 96, and two would leave 48.
    Get<Economy::GoldSystem>().Add(3 * AnalysisPrice, "Test");
    Tap("SpeedUpButton");
    game->Tap("SpeedUpButton");
    // The restart has to come while the analysis still counts as waiting. By then the gold is
    // spent, so the next start must make the result collectable.
    EXPECT_EQ(Analysis().miniGameStatus, MiniGameStatus::Waiting);
    Restart();
    Driver::Levels::PassBootGate(*game);
    EXPECT_EQ(Gold(), 2 * AnalysisPrice);
    EXPECT_EQ(Analysis().miniGameStatus, MiniGameStatus::CanCollect);
}

TEST_F(StoryScreensTest, TheSpeedUpTutorialComesBackAfterASkipAndGivesThePrice) {
    StartAnalysis();
    CloseCaseFile();
    // The purse is emptied so that the speed-up can be paid only with what the tutorial gives. It
    // ends at 0 again, so the gift matched the price.
    Get<Economy::GoldSystem>().Spend(Gold(), "Test");
    Util::TutorialUtility::SetShowTutorials(true);
    const Vec2 card = Screen::Get().Size() / 2.0F;
    game->Tap(card);
    Until({.popup = "TutorialPopup"});
    Tap("TutorialSkip");
    CloseCaseFile();

    // Opening the same card again must bring the tutorial back, as skipping it does not count as
    // finishing it.
    game->Tap(card);
    Until({.popup = "TutorialPopup"});
    Play({.popup = "DialogPopup"});
    EXPECT_EQ(Analysis().miniGameStatus, MiniGameStatus::Completed);
    EXPECT_EQ(Gold(), 0);
}

TEST_F(StoryScreensTest, QuickChangesOfStoryEndOnTheLastOne) {
    SolveClues(0, 1);
    OpenCaseFile();
    CloseCaseFile();
    game->Tap("NextStory");
    // Sent without a wait, so that it arrives during the change to the next story. The two cancel
    // out, and the first story must be showing at the end.
    game->Tap("PreviousStory");
    game->Wait(2);
    EXPECT_THAT(Texts(), Contains("The Empty Safe"));

    game->Tap("NextStory");
    game->Wait(2);
    EXPECT_THAT(Texts(), Not(Contains("The Empty Safe")));
    game->Tap(Screen::Get().Size() / 2.0F);
    Until({.popup = "WarningPopup"});
    EXPECT_THAT(Texts(), Contains("One case at a time"));
}

TEST_F(StoryScreensTest, TheLastClueOfAStoryIsCelebratedAndLeadsToTheNext) {
    // Both indexes are zero-based. With 5 episodes the last is 4, so SolveEpisodes(4) solves 0 to
    // 3, and the last episode is then solved up to its final clue.
    const int lastEpisode = Levels().GetStory(0)->numberOfEpisodes - 1;
    const int lastClue = Levels().GetEpisode(0, lastEpisode).numberOfMiniGames - 1;
    SolveEpisodes(lastEpisode);
    SolveClues(lastEpisode, lastClue);
    FindClue(lastEpisode, lastClue);
    // Sets up a return from a level of the last episode without playing one. Both calls are
    // needed: the episode last played, and a dashboard that is opened as coming from the game.
    Get<Manager::GameManager>().SetLastPlayed(0, lastEpisode);
    Get<Manager::GameManager>().OpenDashboard(Manager::DashboardOpenStatus::FromGame);

    Play({.popup = "StoryCompletedPopup"});
    Play({.button = "NextStory"});
    EXPECT_EQ(World::Get().FindFirst<EpisodePopup>()->State(), PopupSystem::PopupState::Closed);
    // The celebration uses up the last played story, so -1 means that none is remembered and the
    // old case file stays closed.
    EXPECT_EQ(Get<Manager::GameManager>().LastPlayedStory(), -1);

    Tap("NextStoryButton");
    game->Wait(2);
    game->Tap(Screen::Get().Size() / 2.0F);
    Until({.button = "EpisodePlayButton"});
    EXPECT_EQ(World::Get().FindFirst<EpisodePopup>()->Episode().storyId, 1);
}

TEST_F(StoryScreensTest, AfterTheLastStoryTheCardsCountDownToTheNextRelease) {
    // SetUp has already passed the boot gate. The restart goes back before it, so that the
    // configuration with the release date is in place when the gate is passed.
    Restart();
    // 53.5 hours are 2 days and 5.5 hours. The spare half hour keeps the label at "2d 5h" while
    // the stories are being solved.
    const DateTime release = DateTime::UtcNow().AddSeconds(53.5 * 3600);
    game->Script("remoteConfig", ServiceMode::Ok,
                 Json{{"nyra_next_story_date", Revizidur::TimeSystem::TimeFormatter::FormatDateTime(release)}});
    Driver::Levels::PassBootGate(*game);
    // Counts with the member itself because SolveEpisodes reads it. Afterwards it is one past the
    // last story, so the clue helpers must not be used again in this test.
    for (storyId = 0; storyId < Levels().GetNumberOfStories(); ++storyId) {
        SolveEpisodes(Levels().GetStory(storyId)->numberOfEpisodes);
    }
    GoHome();
    Tap("ContinueButton");
    Tap("NextStoryButton");
    game->Wait(2);
    EXPECT_THAT(Texts(), Contains("Coming soon"));
    EXPECT_THAT(Texts(), Contains("2d 5h"));
}

} // namespace
} // namespace Com::Pelvanto::Nyra::StoryScreens
