/*
 * Turns an authored dialog into the game's JSON form, and offers the strict access to authored
 * maps that the readers share. `ReadDialog` checks the lines first and works out the sides
 * afterwards, because `PortraitsOfSide` needs two lines or more. Faults end the reading with a
 * `SourceError` that carries the place in the source.
 */
#include "bake/stories/Script.h"

#include "bake/pipeline/SourceError.h"
#include "bake/pipeline/YamlReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace Bake::Script {

namespace {

constexpr std::string_view Heroine = "MissNyra";
// A line must have a text for each of these, so a new code makes it mandatory in all dialogs.
constexpr std::array LanguageCodes{"en", "es", "ru"};

std::string PortraitOf(const Json& line) {
    return Require(line, "who");
}

// Her first line decides: at index 0 or 2 the left side starts, at index 1 or 3 the right. Without
// her the left side starts.
bool IsLeftStarting(const Json& lines) {
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (SpeakerOf(PortraitOf(lines[index])) == Heroine) {
            return index % 2 == 0;
        }
    }
    return true;
}

/// Who stands, line by line, on the side that speaks line `first`. A listener stays as they last spoke.
Json PortraitsOfSide(const Json& lines, std::size_t first) {
    std::vector<std::string> portraits;
    std::string current = PortraitOf(lines[first]);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (index % 2 == first) {
            current = PortraitOf(lines[index]);
        }
        portraits.push_back(current);
    }
    // For "A.sad", "B", "A" the first side is listed as "A.sad", "A.sad", "A", while the second is
    // always "B" and shrinks to that single text.
    const bool neverChanges = std::ranges::count(portraits, current) == std::ssize(portraits);
    return neverChanges ? Json(current) : Json(portraits);
}

} // namespace

// The result refers into `map`, so `map` must outlive it. The test comes first because `[]` on a
// const map is undefined for a missing name.
const Json& Require(const Json& map, const std::string& name) {
    if (!map.contains(name)) {
        throw SourceError(SourceOf(map), fmt::format("`{}` is missing", name));
    }
    return map[name];
}

void AllowOnly(const Json& map, std::initializer_list<std::string_view> known) {
    for (const auto& member : map.items()) {
        // `SourceKey` is passed over because it records where the map came from and is not an
        // authored member.
        if (member.key() != SourceKey && std::ranges::find(known, member.key()) == known.end()) {
            throw SourceError(SourceOf(map), fmt::format("`{}` means nothing here", member.key()));
        }
    }
}

Json ReadDialog(const Json& lines) {
    if (!lines.is_array() || lines.size() < 2) {
        // A list with a single line is reported at that line, anything else at the value itself.
        throw SourceError(SourceOf(lines.is_array() && !lines.empty() ? lines[0] : lines),
                          "a dialog is a list of two lines or more");
    }
    Json texts;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const Json& line = lines[index];
        // Speakers are compared, not portraits, so "Arthur.sad" may not follow "Arthur" either.
        if (index > 0 && SpeakerOf(PortraitOf(line)) == SpeakerOf(PortraitOf(lines[index - 1]))) {
            throw SourceError(SourceOf(line), "nobody may speak twice running: the sides take turns");
        }
        for (const char* code : LanguageCodes) {
            // Each language gets its own array with one text per line, so index and `Count` agree
            // across languages.
            texts[code].push_back(Require(line, code));
        }
    }
    const bool leftStarts = IsLeftStarting(lines);
    return {{"LeftCharacter", PortraitsOfSide(lines, leftStarts ? 0 : 1)},
            {"RightCharacter", PortraitsOfSide(lines, leftStarts ? 1 : 0)},
            {"Count", lines.size()},
            {"IsLeftStarting", leftStarts},
            {"LocalizedTexts", texts}};
}

std::string SpeakerOf(const std::string& portrait) {
    // Without a dot `find` returns `npos`, and the whole portrait is the name.
    return portrait.substr(0, portrait.find('.'));
}

} // namespace Bake::Script
