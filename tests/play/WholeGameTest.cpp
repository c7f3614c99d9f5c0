/*
 * Lets the automatic player work towards a goal, such as an episode, a popup or a number of
 * repairs, and then checks the progress it has left behind. The long tests cover the whole content
 * and a first case without a network, and the short one covers the road to the first repair.
 */
#include "progression/ILevelSystemController.h"
#include "support/GameTest.h"

namespace Com::Pelvanto::Nyra {
namespace {

using LevelSystem::ILevelSystemController;

/// These play for hours of game time, and so run as released only; see tests/CMakeLists.txt.
using WholeGameTest = Testing::GameTest;

TEST_F(WholeGameTest, APlayerWhoPaysNothingFinishesEveryCaseEveryMiniGameAndEveryRepair) {
    constexpr int WinterFair = 1000;
    Play({.episode = {{2, 0}}});
    Play({.episode = {{WinterFair, 0}}});
    const auto& levels = Get<ILevelSystemController>();
    // The number of repairs is summed up from the rooms, so the goal follows the content when
    // objects are added.
    int everyRepair = 0;
    for (const auto& room : levels.GetMetaLevels(0)) {
        everyRepair += static_cast<int>(room.metaGameObjects.size());
    }
    Play({.repairs = everyRepair});

    // The braces make a list with the one element 1000, not a thousand elements. This story is
    // added by hand because the loop counts from 0 to the number of stories.
    std::vector stories{WinterFair};
    for (int story = 0; story < levels.GetNumberOfStories(); ++story) {
        stories.push_back(story);
    }
    for (const int story : stories) {
        // Must stop the test on failure, since the lines below use the story.
        ASSERT_TRUE(levels.GetStory(story)) << story;
        EXPECT_TRUE(levels.GetStory(story)->isCompleted) << story;
        for (int episode = 0; episode < levels.GetStory(story)->numberOfEpisodes; ++episode) {
            EXPECT_TRUE(levels.IsAllMiniGamesCompleted(story, episode)) << story << "-" << episode;
        }
    }
    for (const auto& room : levels.GetMetaLevels(0)) {
        EXPECT_TRUE(room.isCompleted) << room.levelId;
    }
}

TEST_F(WholeGameTest, TheFirstCaseNeedsNoNetwork) {
    game->GetEngine().network.SetReachability(Platform::Reachability::NotReachable);
    Play({.episode = {{0, 4}}});
    // Only the services that need the network may complain, and only of that.
    EXPECT_THAT(game->TakeErrors(), ::testing::Each(::testing::AnyOf(::testing::HasSubstr("no connection"),
                                                                     ::testing::HasSubstr("No internet connection"))));
}

using MainRoadTest = Testing::GameTest;

TEST_F(MainRoadTest, LeadsFromTheFirstStartThroughALevelAndAMiniGameToTheFirstRepair) {
    Play({.popup = "MiniGameOverPopup"});
    Play({.repairs = 1});
}

} // namespace
} // namespace Com::Pelvanto::Nyra
