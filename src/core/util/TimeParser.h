#pragma once

#include "core/util/TimeFormats.h"
#include "platform/async/DateTime.h"

/// Reads dates and durations in exactly the given format. A text that does not match gives nothing.
namespace Revizidur::TimeSystem::TimeParser {

std::optional<DateTime> ParseDateTime(std::string_view time, std::string_view format = TimeFormats::DateTimeFormat);

/// For a text in UTC: compare the result with GetUtcTime.
std::optional<DateTime> ParseUtcDateTime(std::string_view time, std::string_view format = TimeFormats::DateTimeFormat);

std::optional<TimeSpan> ParseSecods(std::string_view time, std::string_view format = TimeFormats::SecondsFormat);
std::optional<TimeSpan> ParseMinutesSecods(std::string_view time,
                                           std::string_view format = TimeFormats::MinutesSecondsFormat);
std::optional<TimeSpan> ParseHoursMinutesSeconds(std::string_view time,
                                                 std::string_view format = TimeFormats::HoursMinutesSecondsFormat);

} // namespace Revizidur::TimeSystem::TimeParser
