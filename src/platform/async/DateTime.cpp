/*
 * Turns the tick count of a DateTime into calendar figures and back, reads and writes it as text,
 * and converts between UTC and the device's zone. Parse runs one Scanner over the text; the scan
 * functions share it by reference and record failure in its flag, so a result counts only if the
 * flag still holds and no text is left. Now and UtcNow read the time source of the live FrameLoop,
 * and throw when there is none.
 */
#include "platform/async/DateTime.h"

#include "platform/async/FrameLoop.h"
#include "platform/async/TimeSource.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>

namespace Platform {
namespace {

namespace Chrono = std::chrono;

constexpr Chrono::sys_days FirstDay = Chrono::year(1) / 1 / 1;
// One tick is 100 nanoseconds, so a second holds 10,000,000 of them and its fraction has seven
// digits.
constexpr size_t FractionDigits = 7;

Chrono::year_month_day Calendar(DateTime time) {
    return FirstDay + Chrono::days(TimeSpan(time.Ticks()).Days());
}

// The offset in force at that very moment, summer time included, and positive east of Greenwich.
// The argument must be UTC.
TimeSpan ZoneOffset(DateTime utc) {
    const auto seconds = static_cast<std::time_t>((utc - DateTime::UnixEpoch()).TotalSeconds());
    std::tm local{};
    localtime_r(&seconds, &local);
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

/// Consumes a text from the left. A missing figure makes it invalid for good.
struct Scanner {
    std::string_view rest;
    bool valid = true;

    bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }

    bool Take(char wanted) {
        const bool found = rest.starts_with(wanted);
        rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    int Number(int limit) {
        valid = valid && AtDigit();
        int number = 0;
        for (; AtDigit(); rest.remove_prefix(1)) {
            // Capping at one past the limit keeps a long run of digits from overflowing and still
            // marks it as too large. With a limit of 31, "45" goes from 4 to 32 and fails.
            number = std::min(number * 10 + (rest.front() - '0'), limit + 1);
        }
        valid = valid && number <= limit;
        return number;
    }

    int NumberAfter(char separator, int limit) {
        valid = valid && Take(separator);
        return Number(limit);
    }
};

DateTime ScanDate(Scanner& text) {
    const int first = text.Number(9999);
    // The character after the first number decides the order: "2030-01-07" is year, month, day,
    // while "01/07/2030" is month, day, year. Both mean 7 January.
    const bool yearFirst = text.rest.starts_with('-');
    const int second = text.NumberAfter(yearFirst ? '-' : '/', 31);
    const int third = text.NumberAfter(yearFirst ? '-' : '/', yearFirst ? 31 : 9999);
    const auto [year, month, day] = yearFirst ? std::tuple(first, second, third) : std::tuple(third, first, second);
    // The month is checked before chrono sees it, because the first number may be as large as 9999
    // and std::chrono::month holds only small values reliably.
    text.valid = text.valid && year >= 1 && month <= 12 && (Chrono::year(year) / month / day).ok();
    return text.valid ? DateTime(year, month, day) : DateTime();
}

TimeSpan ScanTimeOfDay(Scanner& text) {
    std::int64_t ticks = text.Number(23) * TimeSpan::TicksPerHour;
    ticks += text.NumberAfter(':', 59) * TimeSpan::TicksPerMinute;
    if (text.Take(':')) {
        ticks += text.Number(59) * TimeSpan::TicksPerSecond;
    }
    if (text.Take('.')) {
        // The first digit counts tenths of a second, so ".25" adds 2,000,000 and 500,000 ticks.
        // From the eighth digit on `unit` is 0: the digits are consumed but add nothing.
        for (auto unit = TimeSpan::TicksPerSecond / 10; text.AtDigit(); unit /= 10, text.rest.remove_prefix(1)) {
            ticks += (text.rest.front() - '0') * unit;
        }
    }
    return TimeSpan(ticks);
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : DateTime((Chrono::sys_days(Chrono::year(year) / month / day) - FirstDay).count() * TimeSpan::TicksPerDay +
               hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond) {}

DateTime DateTime::Now() {
    return UtcNow().ToLocal();
}

DateTime DateTime::UtcNow() {
    return FrameLoop::Get().GetTimeSource().UtcNow();
}

std::optional<DateTime> DateTime::Parse(std::string_view source) {
    Scanner text{source};
    DateTime time = ScanDate(text);
    if (text.Take('T') || text.Take(' ')) {
        time = time + ScanTimeOfDay(text);
        if (text.Take('Z')) {
            time = time.ToLocal();
        } else if (text.Take('+')) {
            // A zone ahead of UTC is subtracted to reach UTC: 12:00+02:00 is 10:00 UTC, which is
            // then moved to the device's zone.
            time = (time - ScanTimeOfDay(text)).ToLocal();
        } else if (text.Take('-')) {
            time = (time + ScanTimeOfDay(text)).ToLocal();
        }
    }
    return text.valid && text.rest.empty() ? std::optional(time) : std::nullopt;
}

std::string DateTime::Format(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        const char letter = pattern.front();
        // The last run in the pattern finds no other letter and gets npos, which the minimum turns
        // into the remaining length.
        const size_t width = std::min(pattern.find_first_not_of(letter), pattern.size());
        pattern.remove_prefix(width);
        const auto figure = [width](int value) { return fmt::format("{:0{}}", value, width); };
        switch (letter) {
        case 'y':
            text += figure(Year());
            break;
        case 'M':
            text += figure(Month());
            break;
        case 'd':
            text += figure(Day());
            break;
        case 'H':
            text += figure(TimeOfDay().Hours());
            break;
        case 'm':
            text += figure(TimeOfDay().Minutes());
            break;
        case 's':
            text += figure(TimeOfDay().Seconds());
            break;
        case 'f':
            // Pads to all seven digits before cutting, so leading zeros survive and the value is
            // truncated, not rounded: 2,500,000 ticks under fff give 250.
            text += fmt::format("{:0{}}", ticks % TimeSpan::TicksPerSecond, FractionDigits).substr(0, width);
            break;
        default:
            text.append(width, letter);
        }
    }
    return text;
}

int DateTime::Year() const {
    return static_cast<int>(Calendar(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(*this).day()));
}

DateTime DateTime::ToLocal() const {
    return *this + ZoneOffset(*this);
}

DateTime DateTime::ToUtc() const {
    // ZoneOffset needs the UTC moment that is being sought. The inner call takes the local time
    // for UTC to get a first guess; the outer call reads the offset at that guess, which can
    // differ when the clocks change in between.
    return *this - ZoneOffset(*this - ZoneOffset(*this));
}

} // namespace Platform
