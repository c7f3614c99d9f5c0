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
