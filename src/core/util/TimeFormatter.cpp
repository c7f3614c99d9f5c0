/*
 * Writes durations by filling a pattern one unit at a time, each pass taking the previous pass's
 * text as its format. This works because a pass puts in only digits, which no later pass mistakes
 * for a unit letter. Dates go to DateTime's own formatting instead.
 */
#include "core/util/TimeFormatter.h"

#include "platform/math/Math.h"

#include <fmt/format.h>

namespace Revizidur::TimeSystem::TimeFormatter {

namespace {

int WholeSeconds(float seconds) {
    return std::max(ToInt(seconds), 0);
}

/// Puts `value` in place of every run of `letter`, as wide as the first.
std::string Fill(std::string_view format, char letter, int value) {
    std::string text;
    std::size_t width = 0;
    // Each round copies the text before the run, writes the value and cuts both off the format. A
    // letter in a literal word counts as a run too.
    for (std::size_t run = 0; (run = format.find(letter)) != std::string_view::npos;) {
        const std::size_t end = std::min(format.find_first_not_of(letter, run), format.size());
        width = width == 0 ? end - run : width;
        text += fmt::format("{}{:0{}}", format.substr(0, run), value, width);
        format.remove_prefix(end);
    }
    return text.append(format);
}

} // namespace

std::string FormatDateTime(DateTime dateTime, std::string_view format) {
    return dateTime.Format(format);
}

std::string FormatSecods(float seconds, std::string_view format) {
    // Nothing carries into minutes: 59.6 gives "60".
    return Fill(format, 's', WholeSeconds(std::round(seconds)));
}

std::string FormatMinutesSecods(float seconds, std::string_view format) {
    const int whole = WholeSeconds(seconds);
    // Minutes are not wrapped at 60, so 3725 seconds give "62:05".
    return Fill(Fill(format, 's', whole % 60), 'm', whole / 60);
}

std::string FormatHoursMinutesSeconds(float seconds, std::string_view format) {
    // Seconds go in first, then the rest is left to FormatHoursMinutes: 3725 turns "hh:mm:ss" into
    // "hh:mm:05" and then "01:02:05".
    return FormatHoursMinutes(seconds, Fill(format, 's', WholeSeconds(seconds) % 60));
}

std::string FormatHoursMinutes(float seconds, std::string_view format) {
    const int minutes = WholeSeconds(seconds) / 60;
    return Fill(Fill(format, 'm', minutes % 60), 'h', minutes / 60);
}

} // namespace Revizidur::TimeSystem::TimeFormatter
