#pragma once

#include "platform/async/TimeSpan.h"

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// A date and time of day in the years 1 to 9999, at whose ends arithmetic saturates. It does not know its zone: the
/// code that holds it does. The default is the first moment of year 1.
class DateTime {
public:
    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks) : ticks(std::clamp<std::int64_t>(ticks, 0, MaxTicks)) {}
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// The frame loop's wall clock, in the device's zone.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime UnixEpoch() { return {1970, 1, 1}; }

    /// Reads "2030-01-07", "01/07/2030" and either followed by a time of day with an optional fraction. A time that
    /// names its zone ("Z", "+02:00") is converted to the device's.
    static std::optional<DateTime> Parse(std::string_view source);

    /// Writes by `pattern`, where yyyy, MM, dd, HH, mm, ss and a run of f stand for the figures; M, d and H unpadded.
    std::string Format(std::string_view pattern = "yyyy-MM-ddTHH:mm:ss") const;

    /// Ticks of 100 nanoseconds since the start of year 1.
    constexpr std::int64_t Ticks() const { return ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    /// 0 is Sunday.
    constexpr int DayOfWeek() const { return (TimeSpan(ticks).Days() + 1) % 7; }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::TicksPerDay); }
    constexpr DateTime Date() const { return *this - TimeOfDay(); }

    /// Takes this for UTC.
    DateTime ToLocal() const;
    /// Takes this for the device's zone.
    DateTime ToUtc() const;

    constexpr DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    constexpr DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    constexpr DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }

    constexpr DateTime operator+(TimeSpan span) const { return DateTime(ticks + span.Ticks()); }
    constexpr DateTime operator-(TimeSpan span) const { return DateTime(ticks - span.Ticks()); }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    std::int64_t ticks = 0;
};

} // namespace Platform
