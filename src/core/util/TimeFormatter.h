#pragma once

#include "core/util/TimeFormats.h"
#include "platform/async/DateTime.h"

/// Dates and durations as text. In a duration's format a run of h, m or s stands for that many digits at least; the
/// largest unit takes the whole, and negative durations count as 0.
namespace Revizidur::TimeSystem::TimeFormatter {

std::string FormatDateTime(DateTime dateTime, std::string_view format = TimeFormats::DateTimeFormat);

/// Rounds to whole seconds, where the others drop the fraction.
std::string FormatSecods(float seconds, std::string_view format = TimeFormats::SecondsFormat);
std::string FormatMinutesSecods(float seconds, std::string_view format = TimeFormats::MinutesSecondsFormat);
std::string FormatHoursMinutesSeconds(float seconds, std::string_view format = TimeFormats::HoursMinutesSecondsFormat);
std::string FormatHoursMinutes(float seconds, std::string_view format = TimeFormats::HoursMinutesFormat);

} // namespace Revizidur::TimeSystem::TimeFormatter
