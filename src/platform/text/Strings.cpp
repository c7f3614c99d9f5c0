/*
 * Lowers, compares and edits strings byte by byte; only A to Z change case, so the bytes of other
 * UTF-8 letters pass through unchanged.
 */
#include "platform/text/Strings.h"

#include <algorithm>

namespace Platform::Strings {
namespace {

char Lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

} // namespace

std::string ToLower(std::string text) {
    std::ranges::transform(text, text.begin(), Lower);
    return text;
}

bool EqualIgnoringCase(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, {}, Lower, Lower);
}

std::string ReplaceAll(std::string text, std::string_view part, std::string_view replacement) {
    // The search goes on behind what was put in, so turning "a" into "aa" ends instead of finding
    // its own output.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + replacement.size())) {
        text.replace(at, part.size(), replacement);
    }
    return text;
}

bool IsWebAddress(std::string_view text) {
    return text.starts_with("http://") || text.starts_with("https://");
}

} // namespace Platform::Strings
