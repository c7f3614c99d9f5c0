/*
 * Checks how a stored user name is turned into the one on show, by dropping a numeric tail and
 * turning percent signs into spaces.
 */
#include "online/leaderboards/views/UserNameHelper.h"

#include <gtest/gtest.h>

namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard {
namespace {

TEST(UserNameHelperTest, DropsOnlyAFinalNumberSignWithItsDigitsAndRestoresSpaces) {
    // Only the last number sign counts: A#1#2 loses #2 and keeps #1. In No#1%fan letters follow
    // the digits, so nothing is cut, and 007 has no sign at all.
    const std::pair<const char*, const char*> cases[] = {{"Detective#1234", "Detective"},
                                                         {"Anna%Lee#07", "Anna Lee"},
                                                         {"Bare#", "Bare"},
                                                         {"No#1%fan", "No#1 fan"},
                                                         {"A#1#2", "A#1"},
                                                         {"007", "007"},
                                                         {"", ""}};
    for (const auto& [stored, shown] : cases) {
        EXPECT_EQ(UserNameHelper::FormatUserName(stored), shown);
    }
}

} // namespace
} // namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard
