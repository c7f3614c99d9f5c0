/*
 * Checks the bonuses, and the steps from score to candy and from candy to stars, at their limits.
 */
#include "gameplay/scoring/CandyStarUtility.h"

#include <gtest/gtest.h>

namespace Com::Pelvanto::Nyra::CandyStarUtility {

TEST(CandyStarUtility, PaysBonuses) {
    EXPECT_FLOAT_EQ(GetHintBonus(1000, 0), 200);
    EXPECT_FLOAT_EQ(GetHintBonus(1000, 4), 50);
    EXPECT_FLOAT_EQ(GetAccuracyBonus(1000, 10, 10), 100);
    for (const auto& [playTime, bonus] : {std::pair(0.0f, 600.0f), {100, 600}, {120, 500}, {1200, 100}}) {
        EXPECT_FLOAT_EQ(GetTimeBonus(1000, 120, playTime), bonus);
    }
}

TEST(CandyStarUtility, TurnsScoreIntoCandyAndCandyIntoStars) {
    // The huge score must stop at the maximum of 10.
    for (const auto& [score, candy] : {std::pair(1000.0f, 2), {1925, 6}, {2405, 9}, {1e30f, 10}}) {
        EXPECT_EQ(ScoreToCandy(1000, score, 10, 2), candy);
    }
    // A target of zero leaves the 4 already held, and 12 held stays 12 though the maximum is 10.
    EXPECT_EQ(ScoreToCandy(0, 10, 10, 4), 4);
    EXPECT_EQ(ScoreToCandy(1000, 9000, 10, 12), 12);
    for (const auto& [candy, stars] : {std::pair(9, 0), {29, 2}, {30, 3}, {500, 5}}) {
        EXPECT_EQ(CandyToStar(candy, 50), stars);
    }
}

} // namespace Com::Pelvanto::Nyra::CandyStarUtility
