/*
 * Holds a duration as one signed 64-bit tick count, so comparison and arithmetic are plain integer
 * operations. Fractional counts enter through From, which rounds them to whole ticks; the Total
 * methods convert the whole span back to a fraction, while Days to Seconds split it into figures.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <compare>
#include <cstdint>

namespace Platform {

/// A length of time, in ticks of 100 nanoseconds.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}

    // These saturate at some 12,000 years either way, and take "not a number" for zero.
    static constexpr TimeSpan FromMilliseconds(double count) { return From(count, TicksPerMillisecond); }
    static constexpr TimeSpan FromSeconds(double count) { return From(count, TicksPerSecond); }
    static constexpr TimeSpan FromHours(double count) { return From(count, TicksPerHour); }
    static constexpr TimeSpan FromDays(double count) { return From(count, TicksPerDay); }

    constexpr std::int64_t Ticks() const { return ticks; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    constexpr double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }

    // The figures of "days, hours:minutes:seconds".
    constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    // Each figure drops what the larger units hold: 90,061 seconds read as 1 day, 1 hour, 1 minute
    // and 1 second. Division truncates toward zero, so the figures of a negative span are negative
    // or zero: -90 seconds give -1 minute and -30 seconds.
    constexpr int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }

    // Does not saturate as From does. Two spans at its limit of 4e18 ticks add up to 8e18, which
    // still fits 64 bits; a third would overflow.
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    static constexpr TimeSpan From(double count, double ticksEach) {
        constexpr double Limit = 4e18;
        // Only "not a number" differs from itself. It and values beyond 64 bits must be caught
        // before the cast, whose result would be undefined.
        const double exact = count == count ? std::clamp(count * ticksEach, -Limit, Limit) : 0;
        // The cast cuts off the fraction, so half a tick is added away from zero first: 2.5
        // becomes 3 and -2.5 becomes -3.
        return TimeSpan(static_cast<std::int64_t>(exact < 0 ? exact - 0.5 : exact + 0.5));
    }

    std::int64_t ticks = 0;
};

} // namespace Platform
