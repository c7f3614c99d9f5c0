/*
 * Starts the game up to its first popup, then raises the manager's three blocking flags one at a
 * time and checks which buttons can still be tapped.
 */
#include "core/flow/GameManager.h"
#include "support/GameTest.h"

using namespace Com::Pelvanto::Nyra;

namespace {

using BlockingCanvasTest = Testing::GameTest;

TEST_F(BlockingCanvasTest, EachFlagKeepsTapsFromThePopupBelow) {
    // A popup has to be up first, or the checks for no buttons would pass without any blocking.
    Until({.button = "Agree"});
    auto& manager = Get<Manager::GameManager>();
    for (auto* flag : {&manager.BlockAllClick(), &manager.ShowSmallLoading(), &manager.ShowLoading()}) {
        flag->Set(true);
        EXPECT_THAT(Driver::Sight::Buttons(), testing::IsEmpty());
        flag->Set(false);
        EXPECT_THAT(Driver::Sight::Buttons(), testing::Not(testing::IsEmpty()));
    }

    manager.ShowLoading().Set(true);
    EXPECT_THAT(Texts(), testing::Contains("Loading..."));
}

} // namespace
