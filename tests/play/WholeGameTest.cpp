#include "driver/Levels.h"
#include "driver/Monkey.h"
#include "support/GameTest.h"

namespace Com::Pelvanto::Nyra {
namespace {

/// These play for hours of game time, and so run as released only; see tests/CMakeLists.txt.
using WholeGameTest = Testing::GameTest;

TEST_F(WholeGameTest, APlayerWhoPaysNothingFinishesEveryCaseAndEveryRepair) {
    constexpr int EveryRepair = 21;
    Play({.episode = {{2, 0}}});
    Play({.repairs = EveryRepair});
}

TEST_F(WholeGameTest, TheFirstCaseNeedsNoNetwork) {
    game->GetEngine().network.SetReachability(Reachability::NotReachable);
    Play({.episode = {{0, 4}}});
    game->TakeErrors();
}

using MainRoadTest = Testing::GameTest;

TEST_F(MainRoadTest, LeadsFromTheFirstStartThroughALevelAndAMiniGameToTheFirstRepair) {
    Play({.popup = "MiniGameOverPopup"});
    Play({.repairs = 1});
}

class MonkeyTest : public Testing::GameTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(MonkeyTest, NeverCrashesOrSticks) {
    const auto [story, episode] = GetParam();
    Driver::Levels::PassBootGate(*game);
    Driver::Progress::SkipTo(*game, story, episode);
    game->TakeErrors();
    Restart();
    Driver::RunMonkey(*game, 300, story * 10 + episode);
    // Services that are made to fail say so in the log.
    game->TakeErrors();
}

INSTANTIATE_TEST_SUITE_P(FromThisEpisode, MonkeyTest,
                         ::testing::Values(std::pair(0, 0), std::pair(0, 2), std::pair(1, 0)));

} // namespace
} // namespace Com::Pelvanto::Nyra
