/*
 * Names the patterns that the time formatter and parser take as defaults.
 */
#pragma once

#include "core/util/Prelude.h"

#include <string_view>

namespace Revizidur::TimeSystem::TimeFormats {

inline constexpr std::string_view SecondsFormat = "ss";
inline constexpr std::string_view MinutesSecondsFormat = "mm:ss";
inline constexpr std::string_view HoursMinutesSecondsFormat = "hh:mm:ss";
inline constexpr std::string_view HoursMinutesFormat = "hh:mm";
// Case matters here: MM is the month and mm the minutes.
inline constexpr std::string_view DateTimeFormat = "yyyy-MM-dd HH:mm:ss";

} // namespace Revizidur::TimeSystem::TimeFormats
