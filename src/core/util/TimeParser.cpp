/*
 * Reads dates and durations by walking text and pattern side by side. Scan collects the digits
 * into Figures and checks the time of day; ParseDateTime then checks the calendar date, while the
 * duration parsers keep only the time of day. A failure at either stage gives an empty optional,
 * not an exception.
 */
#include "core/util/TimeParser.h"

#include <chrono>

namespace Revizidur::TimeSystem::TimeParser {

namespace {

// Units that the format does not mention stay 0.
struct Figures {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    // Returns the field that a format letter feeds, or null for a literal character. Upper and
    // lower case H share the hour, but M is the month and m the minute.
    int* For(char letter) {
        switch (letter) {
        case 'y':
            return &year;
        case 'M':
            return &month;
        case 'd':
            return &day;
        case 'H':
        case 'h':
            return &hour;
        case 'm':
            return &minute;
        case 's':
            return &second;
        default:
            return nullptr;
        }
    }

    TimeSpan TimeOfDay() const { return TimeSpan::FromSeconds((hour * 60 + minute) * 60 + second); }
};

/// Each letter of `format` stands for one digit; everything else stands for itself.
std::optional<Figures> Scan(std::string_view text, std::string_view format) {
    // Equal lengths let one index serve both strings below.
    if (text.size() != format.size()) {
        return std::nullopt;
    }
    Figures figures;
    for (std::size_t i = 0; i < text.size(); ++i) {
        int* figure = figures.For(format[i]);
        // A unit letter demands a digit, and any other character must match exactly.
        if (figure ? text[i] < '0' || text[i] > '9' : text[i] != format[i]) {
            return std::nullopt;
        }
        if (figure) {
            *figure = *figure * 10 + (text[i] - '0');
        }
    }
    // Durations are held to these limits too, so "75:00" as minutes and seconds gives nothing, and
    // neither does "24:00:00".
    const bool isTimeOfDay = figures.hour < 24 && figures.minute < 60 && figures.second < 60;
    return isTimeOfDay ? std::optional(figures) : std::nullopt;
}

} // namespace

std::optional<DateTime> ParseDateTime(std::string_view time, std::string_view format) {
    const auto figures = Scan(time, format);
    // A date needs year, month and day in its format, since a missing one stays 0 and is refused.
    // The calendar check also refuses days such as 2023-02-29.
    if (!figures || figures->year == 0 || !(std::chrono::year(figures->year) / figures->month / figures->day).ok()) {
        return std::nullopt;
    }
    return DateTime(figures->year, figures->month, figures->day) + figures->TimeOfDay();
}

std::optional<DateTime> ParseUtcDateTime(std::string_view time, std::string_view format) {
    return ParseDateTime(time, format);
}

std::optional<TimeSpan> ParseSecods(std::string_view time, std::string_view format) {
    return ParseHoursMinutesSeconds(time, format);
}

std::optional<TimeSpan> ParseMinutesSecods(std::string_view time, std::string_view format) {
    return ParseHoursMinutesSeconds(time, format);
}

std::optional<TimeSpan> ParseHoursMinutesSeconds(std::string_view time, std::string_view format) {
    return Scan(time, format).transform(&Figures::TimeOfDay);
}

} // namespace Revizidur::TimeSystem::TimeParser
