#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

/// Small jobs on text that is meant for programs: keys, addresses, settings. Letter case is that of ASCII.
namespace Platform::Strings {

/// The number that the whole of `text` spells, whatever the device's region. No spaces, and no plus sign.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [stop, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && stop == text.end() ? std::optional(number) : std::nullopt;
}

std::string ToLower(std::string text);
bool EqualIgnoringCase(std::string_view left, std::string_view right);

/// What is put in is not searched again. `part` must not be empty.
std::string ReplaceAll(std::string text, std::string_view part, std::string_view replacement);

/// Whether it begins with "http://" or "https://".
bool IsWebAddress(std::string_view text);

} // namespace Platform::Strings
