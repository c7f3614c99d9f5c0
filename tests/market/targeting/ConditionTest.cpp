/*
 * Checks a small language of textual conditions against one fixed player. The first list must
 * hold, the second must not, and a faulty condition counts as false instead of raising an error.
 * The last test feeds conditions too large to evaluate, which must also come out false.
 */
#include "market/targeting/Condition.h"

#include "market/targeting/UserAttributesData.h"

#include <gtest/gtest.h>

namespace Com::Pelvanto::Nyra::Market {
namespace {

// Fields not named keep their defaults, which is why purchased==false holds.
const UserAttributesData Player{.gold = 150,
                                .hint = 3,
                                .story = 1,
                                .episode = 3,
                                .lastLoginDay = -2,
                                .cancelled = true,
                                .lastLoginDateStr = "2024-05-17 10:00:00"};

TEST(ConditionTest, Holds) {
    // The && binds before the ||: with story at 1 the left pair is false, yet cancelled==true
    // makes the whole hold.
    for (const char* condition :
         {"purchased==false", "purchased!=TRUE", "cancelled>false", "gold >= 100.0", "gold!=150", "hint<=+3",
          "lastLoginDay<-1", "story>1&&episode>2||cancelled==true", " ( story == 1 && (hint<1 || episode>2))",
          "hint<5 xyz", "hint & <5", "lastLoginDateStr<>2024-05", "lastLoginDateStr>2024-04", "firstOpenDate!=0"}) {
        EXPECT_TRUE(CheckCondition(condition, Player)) << condition;
    }
}

TEST(ConditionTest, IsFalseWhenItFailsOrIsFaulty) {
    // A number must be written in the kind of its field: gold needs a decimal point and hint must
    // not have one, so gold>=100 is false where gold >= 100.0 holds. An unknown name spoils the
    // whole condition, even beside a true alternative.
    for (const char* condition :
         {"", "purchased==true", "gold>=100", "gold==150", "hint<5.0", "gold<inf", "gold>100,0", "hint<5 ", "hint=>1",
          "hint=3", "hint<", "(hint<5", "story > 1 && (episode > 2 || cancelled == true)", "Hint<5", "level==3",
          "cancelled==true||unknown==1", "lastLoginDateStr<>2024", "dailyChallengeStr<z", "firstOpenDate>0"}) {
        EXPECT_FALSE(CheckCondition(condition, Player)) << condition;
    }
}

TEST(ConditionTest, AHugeConditionIsFalseAndLeavesTheStackAlone) {
    const auto nested = [](size_t depth) { return std::string(depth, '(') + "hint<5" + std::string(depth, ')'); };
    EXPECT_TRUE(CheckCondition(nested(20), Player));
    EXPECT_FALSE(CheckCondition(nested(50'000), Player));

    std::string chain = "hint<5";
    // Each link is true by itself, so only the length of the chain can make the result false.
    for (int link = 0; link < 10'000; ++link) {
        chain += "&&hint<5";
    }
    EXPECT_FALSE(CheckCondition(chain, Player));
}

} // namespace
} // namespace Com::Pelvanto::Nyra::Market
