/*
 * Turns remaining or elapsed seconds into short texts. Up to a limit the text is a clock from
 * TimeFormatter; beyond it, whole numbers are joined to the suffixes that CurrentUnits gives at
 * the time of the call.
 */
#include "core/util/TimeUtility.h"

#include "core/util/ProjectConstants.h"
#include "core/util/TimeFormatter.h"
#include "platform/math/Math.h"

#include <fmt/format.h>

namespace Com::Pelvanto::Nyra::Util {

using namespace Revizidur::TimeSystem;
using namespace Constants::ProjectConstants;

std::string TimeUtility::GetDefaultDateTime(bool oldFormat) {
    return DateTime::Now().Format(oldFormat ? OldDateTimeFormat : TimeFormats::DateTimeFormat);
}

std::string TimeUtility::StringifyEventTime(float seconds) {
    // Exactly one day still shows as "24:00:00".
    if (seconds <= DayInS) {
        return TimeFormatter::FormatHoursMinutesSeconds(seconds);
    }
    const Units units = CurrentUnits();
    const TimeSpan time = TimeSpan::FromSeconds(seconds);
    return fmt::format("{}{} {}{}", time.Days(), units.day, time.Hours(), units.hour);
}

std::string TimeUtility::StringifyEventTime(std::int64_t milliseconds) {
    // The cast picks the float overload, so both forms share one set of rules.
    return StringifyEventTime(static_cast<float>(milliseconds) / 1000);
}

std::string TimeUtility::StringifyTime(float seconds) {
    if (seconds <= HourInS) {
        return TimeFormatter::FormatMinutesSecods(seconds);
    }
    const Units units = CurrentUnits();
    // Leftover seconds are dropped: 5459 seconds are 90 minutes, shown as 1 hour and 30 minutes.
    const int minutes = ToInt(seconds) / 60;
    return fmt::format("{}{} {}{}", minutes / 60, units.hour, minutes % 60, units.minute);
}

std::string TimeUtility::StringifyTimeH(float seconds) {
    if (seconds <= HourInS) {
        return TimeFormatter::FormatMinutesSecods(seconds);
    }
    // Started hours count in full, so 3601 seconds show as 2 hours, while 3600 still show as
    // "60:00".
    return fmt::format("{}{}", ToInt(std::ceil(seconds / HourInS)), CurrentUnits().hour);
}

} // namespace Com::Pelvanto::Nyra::Util
