/*
 * Plays the daily challenge, the weekly ranking, the newsletter and an event episode, across
 * restarts and a change of day. SetUp fixes the clock, marks the features as open, completes a
 * first level and restarts, so the game comes up with that progress. ComeHome then clears the
 * popups that greet the player and reports which ones appeared. Services are fetched again after a
 * restart, because a reference taken earlier belongs to the previous run.
 */
#include "core/config/TutorialUtility.h"
#include "driver/Levels.h"
#include "economy/balances/GoldSystem.h"
#include "liveops/challenge/IDailyChallengeManager.h"
#include "liveops/weekly/IWeeklyScoreManager.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "progression/ILevelSystemController.h"
#include "support/GameTest.h"

namespace Com::Pelvanto::Nyra::LiveSystem {
namespace {

using namespace ::testing;
using namespace Util::Constants::PreferencesConstants;

// In seconds, 86400, the unit Restart takes for the time that passes before the next start.
constexpr double Day = 24 * 3600;

class LiveOpsPlayTest : public Testing::GameTest {
protected:
    /// A player who is past the first level, has every live feature open and wants no tutorials.
    void SetUp() override {
        // A fixed clock keeps the daily and weekly features independent of the day on which the
        // tests run.
        game->SetClock({2030, 1, 8, 12});
        Until({.button = "Agree"});
        Util::TutorialUtility::SetShowTutorials(false);
        for (const auto key : {ProgressFeatureDailyChallengePrefs, ProgressFeatureDailyChallengeTutorialPrefs,
                               ProgressFeatureWeeklyBestPrefs}) {
            Util::Config::ConfigManager::Get().SetInt(key, 1);
        }
        auto& levels = Get<LevelSystem::ILevelSystemController>();
        levels.CompleteLevel(levels.GetClueLevel(0, 0, 0));
        // The settings and progress above have to be in place when the game starts, hence the
        // restart.
        Restart();
    }

    /// Dismisses what greets the player on the home screen, and gives the keys of those popups.
    std::vector<std::string> ComeHome() {
        std::vector<std::string> seen;
        Play({.scene = "Dashboard"});
        // Waits three seconds before each look, since the next popup may open some time after the
        // last one closed. The loop ends when none is open after such a wait.
        for (game->Wait(3); !Driver::Sight::Popups(*game).empty(); game->Wait(3)) {
            seen.push_back(Driver::Sight::Popups(*game).back());
            Play({.button = "WeeklyButton"});
        }
        return seen;
    }

    float Gold() { return Get<Economy::GoldSystem>().Amount().Value(); }
    const std::vector<DailyChallengePtr>& Challenges() { return Get<IDailyChallengeManager>().DailyChallenges(); }
};

TEST_F(LiveOpsPlayTest, AChallengeIsPlayedRankedAndClaimedTheNextDay) {
    ComeHome();
    const float pointsBefore = Get<IWeeklyScoreManager>().GetWeeklyModel().score;
    Tap("DailyChallengeButton");
    Tap("Panel/PlayButton");
    game->RunUntil(Driver::Levels::IsInLevel, 30);
    Play({.popup = "DailyChallengePopup"});
    game->Wait(1);
    // The rank counts from zero while the texts count from one: rank 0 is shown as 1.
    const int rank = Challenges().at(0)->rank.value();
    const float prize = Challenges().at(0)->EarnedItems().at(0).amount;
    EXPECT_THAT(Texts(), IsSupersetOf({std::to_string(rank + 1), std::string("Done! Claim your prize tomorrow.")}));
    EXPECT_GE(Get<IWeeklyScoreManager>().GetWeeklyModel().score, pointsBefore + 200);

    Restart(Day);
    ComeHome();
    // Read after the greeting popups are gone, so that gold given by them is not mistaken for the
    // prize.
    const float goldBefore = Gold();
    Tap("DailyChallengeButton");
    Tap("Panel/Claim");
    Until({.popup = "DailyChallengeClaimPopup"});
    EXPECT_THAT(Texts(), Contains(fmt::format("You placed no. {}!", rank + 1)));

    // Quitting while the box opens pays the prize all the same, once.
    Restart();
    ComeHome();
    // Equality proves both halves: the prize arrived despite the restart, and it was not paid
    // twice.
    EXPECT_EQ(Gold(), goldBefore + prize);
    // The claimed challenge is gone and one that can be played has taken its place.
    EXPECT_THAT(Challenges(), ElementsAre(Pointee(Property(&DailyChallengeModel::IsPlayable, true))));

    Tap("WeeklyButton");
    Until({.popup = "WeeklyBestDetectivesPopup"});
    game->Wait(1);
    const WeeklyModel& weekly = Get<IWeeklyScoreManager>().GetWeeklyModel();
    EXPECT_THAT(Texts(), IsSupersetOf({std::to_string(weekly.rank + 1), fmt::format("{}", weekly.score)}));
}

TEST_F(LiveOpsPlayTest, TheNewsletterOpensOnceEvenWithoutItsPicture) {
    // The picture's download gets no answer, so the popup has to show its text without it.
    game->Script("web", ServiceMode::Hang);
    Play({.popup = "NewsletterPopup"});
    EXPECT_THAT(Texts(), Contains(HasSubstr("The Winter Fair has come")));
    Restart();
    EXPECT_THAT(ComeHome(), Not(Contains("NewsletterPopup")));
}

TEST_F(LiveOpsPlayTest, TheNewsletterShowsItsPictureAndLetsGoOfItOnceClosed) {
    Play({.popup = "NewsletterPopup"});
    game->Wait(1);
    Platform::Image* picture = nullptr;
    // The name alone may fit other nodes, so the path must lie within the newsletter popup as
    // well.
    Platform::World::Get().Persistent().ForEachInChildren<Platform::Image>(
        [&picture](Platform::Image& image) {
            if (image.GetNode().Name() == "Picture" && image.GetNode().Path().contains("NewsletterPopup")) {
                picture = &image;
            }
        },
        true);
    ASSERT_NE(picture, nullptr);
    EXPECT_NE(picture->GetSprite(), nullptr);

    // The closed popup is kept for its next opening, which fetches a picture of its own.
    Tap("NewsletterPopup(Clone)/Panel/Close");
    game->Wait(2);
    ASSERT_THAT(Driver::Sight::Popups(*game), Not(Contains("NewsletterPopup")));
    // The popup still exists after closing, so the pointer remains usable. Its sprite must be
    // empty, which shows that the closed popup no longer holds the picture.
    EXPECT_EQ(picture->GetSprite(), nullptr);
}

TEST_F(LiveOpsPlayTest, TheEventsEpisodeIsPlayedFromItsPopup) {
    Until({.button = "Agree"});
    auto& levels = Get<LevelSystem::ILevelSystemController>();
    const LevelSystem::EpisodeModel first = levels.GetEpisode(0, 0);
    // Starts at 1 because SetUp has already completed clue level 0.
    for (int id = 1; id < first.numberOfClueLevels; ++id) {
        levels.CompleteLevel(levels.GetClueLevel(0, 0, id));
    }
    for (const LevelSystem::MiniGameModel& miniGame : levels.GetMiniGames(first)) {
        levels.CompleteMiniGame(miniGame);
    }
    // The progress made above must be there when the game starts, since the event popup is
    // expected on the way in.
    Restart();
    Play({.popup = "WinterFairPopup"});
    Play({.episode = std::pair(1000, 0)});
    // The controller is fetched anew, as `levels` was taken before the restart.
    EXPECT_TRUE(Get<LevelSystem::ILevelSystemController>().IsAllMiniGamesCompleted(1000, 0));
}

} // namespace
} // namespace Com::Pelvanto::Nyra::LiveSystem
