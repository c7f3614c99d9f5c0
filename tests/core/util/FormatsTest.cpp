/*
 * Pins down the text forms of numbers, timers, dates and JSON records. The first two tests hold
 * tables of inputs with the result that each must give. The last one uses Record, whose
 * DescribeJson names its members once for both reading and writing, to show that parsing accepts
 * several spellings while writing has one.
 */
#include "core/util/JsonExtensions.h"
#include "core/util/NumberUtility.h"
#include "core/util/OrderedMap.h"
#include "core/util/TimeFormatter.h"
#include "core/util/TimeParser.h"
#include "core/util/TimeUtility.h"

#include <gmock/gmock.h>

namespace Com::Pelvanto::Nyra::Util {

namespace {

using namespace Revizidur::JsonHelper;
using namespace Revizidur::TimeSystem;
using namespace NumberUtility;

TEST(Formats, WritesNumbersAndTimers) {
    // The timers differ in the unit that is left to grow. 3725 seconds are 62:05 because minutes
    // do not turn into hours, and 90061 seconds are 25:01:01 because hours do not turn into days.
    // StringifyEventTime changes to days just past 86400, not at it, and StringifyTimeH rounds up,
    // so 3601 seconds are 2h.
    const std::pair<std::string, std::string_view> cases[] = {
        {FormatFloat(12345.67f), "12,345.7"},
        {FormatFloat(-123456, 0), "-123,456"},
        {FormatFloat(2.5f, 0), "3"},
        {FormatFloatShortened(9999).number, "9,999.0"},
        {FormatFloatShortened(2'500'000).number, "2.5"},
        {FormatBytes(0), "0.0 bytes"},
        {FormatBytes(1536), "1.5 KB"},
        {FormatBytes(1'048'000), "1.0 MB"},
        {TimeFormatter::FormatMinutesSecods(3725), "62:05"},
        {TimeFormatter::FormatMinutesSecods(-5), "00:00"},
        {TimeFormatter::FormatHoursMinutesSeconds(90061), "25:01:01"},
        {TimeUtility::StringifyEventTime(86400.0f), "24:00:00"},
        {TimeUtility::StringifyEventTime(86401.0f), "1d 0h"},
        {TimeUtility::StringifyTime(3600), "60:00"},
        {TimeUtility::StringifyTime(7500), "2h 5m"},
        {TimeUtility::StringifyTimeH(3601), "2h"},
    };
    for (const auto& [written, expected] : cases) {
        EXPECT_EQ(written, expected);
    }
}

TEST(Formats, ReadsOnlyExactTimes) {
    EXPECT_EQ(TimeParser::ParseDateTime("29/02/2028 23:59:01", TimeUtility::OldDateTimeFormat),
              DateTime(2028, 2, 29, 23, 59, 1));
    EXPECT_EQ(TimeParser::ParseMinutesSecods("01:15"), TimeSpan::FromSeconds(75));
    // Each text breaks one rule: it is empty, names a 29 February that 2030 does not have, or has
    // hour 24, a missing leading zero, the wrong separators or year 0.
    for (const char* text : {"", "2030-02-29 10:00:00", "2030-01-07 24:00:00", "2030-1-7 10:00:00",
                             "2030/01/07 10:00:00", "0000-01-01 00:00:00"}) {
        EXPECT_FALSE(TimeParser::ParseDateTime(text)) << text;
    }
}

enum class Side { Left, Right };
NYRA_ENUM(Side, Left, Right)

struct Record {
    int count = 7;
    std::optional<DateTime> date;
    OrderedMap<Side, std::vector<Side>> sides;

    void DescribeJson(JsonMembers& members) {
        members("Count", count);
        members("Date", date);
        members("Sides", sides);
    }
};

TEST(JsonExtensions, ReadsLooselyAndWritesOneForm) {
    // Keys match in any case, an unknown key is skipped, and null leaves count at 7. An enum value
    // may be a number or a name, so 1 reads as Right. The map keeps the order of the input, which
    // is why Right is written before Left, and the unset date is left out.
    auto record = JsonExtensions::ParseJson<Record>(R"({"count":null,"other":1,"SIDES":{"1":[0,"right"],"Left":[]}})");
    EXPECT_EQ(JsonExtensions::ToJson(record), R"({"Count":7,"Sides":{"Right":["Left","Right"],"Left":[]}})");

    record.date = DateTime(2030, 1, 7, 10).AddSeconds(0.25);
    const std::string text = JsonExtensions::ToJson(record);
    // The offset from UTC is matched by its shape alone, so the test does not depend on the local
    // time zone.
    EXPECT_THAT(text, ::testing::ContainsRegex(R"("2030-01-07T10:00:00\.25[-+]..:..")"));
    EXPECT_EQ(JsonExtensions::ParseJson<Record>(text).date, record.date);

    for (const char* unfit :
         {"[]", R"({"Count":1e30})", R"({"Count":1.5})", R"({"Sides":{"Up":[]}})", R"({"Date":"soon"})"}) {
        EXPECT_ANY_THROW(JsonExtensions::ParseJson<Record>(unfit)) << unfit;
    }
}

} // namespace

} // namespace Com::Pelvanto::Nyra::Util
