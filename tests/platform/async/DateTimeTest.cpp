/*
 * Checks that a date's text and value convert both ways to the millisecond, that malformed text
 * gives an empty result, not an exception, and that arithmetic beyond the range stops at its ends.
 */
#include "platform/async/DateTime.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

TEST(DateTimeTest, ParsesWhatItFormatsAndRefusesTheRest) {
    const DateTime time = DateTime(2028, 2, 29, 23, 5, 9).AddSeconds(0.25);
    EXPECT_EQ(time.Format("yyyy-MM-ddTHH:mm:ss.fff"), "2028-02-29T23:05:09.250");
    EXPECT_EQ(time.DayOfWeek(), 2);
    EXPECT_EQ(DateTime::Parse("2028-02-29T23:05:09.250"), time);
    EXPECT_EQ(DateTime::Parse("02/29/2028 23:05:09.25"), time);
    // 01:05:09.25 on 1 March at +02:00 is 23:05:09.25 UTC on 29 February; text with an offset
    // comes back as local time.
    EXPECT_EQ(DateTime::Parse("2028-03-01T01:05:09.25+02:00"), time.ToLocal());
    for (const char* text : {"", "soon", "2029-02-29", "2028-01-01T24:00", "2028-01-01x", "99999999999-01-01"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTimeTest, ArithmeticSaturates) {
    EXPECT_EQ(DateTime(2030, 1, 1).AddDays(1e30).Year(), 9999);
    EXPECT_EQ(DateTime(2030, 1, 1).AddDays(-1e30), DateTime());
}

} // namespace
} // namespace Platform
