/*
 * Checks how a chain of finds raises the score, and that it ends with its time window.
 */
#include "gameplay/scoring/LevelPlay.h"

#include <gtest/gtest.h>

namespace Com::Pelvanto::Nyra::Gameplay {
namespace {

TEST(LevelPlayTest, AChainRaisesEachFindUntilItsWindowCloses) {
    LevelPlay play;
    // The finds add 100, 116, 132 and 148. A miss and 7.9 seconds leave the chain whole; 8.1
    // seconds end it.
    for (const float total : {100.0F, 216.0F, 348.0F, 496.0F}) {
        play.AddFind(100);
        EXPECT_EQ(play.Score(), total);
        play.AddMiss();
        play.Advance(7.9F);
    }
    EXPECT_EQ(play.Combo().Value(), 4);

    play.Advance(0.2F);
    EXPECT_EQ(play.Combo().Value(), 0);
    EXPECT_EQ(play.ComboTime().Value(), LevelPlay::NoCombo);
    EXPECT_NEAR(play.TimeSinceFind(), 8.1F, 1e-4F);
    play.AddFind(100);
    EXPECT_EQ(play.Score(), 596.0F);
}

} // namespace
} // namespace Com::Pelvanto::Nyra::Gameplay
