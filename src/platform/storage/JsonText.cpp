/*
 * Parses JSON after a scan of the raw text has limited its nesting; both ways of parsing scan
 * first and differ in how they report a refusal.
 */
#include "platform/storage/JsonText.h"

#include <stdexcept>

namespace Platform::JsonText {
namespace {

constexpr int DeepestNesting = 128;

// Counts open brackets without checking that they match, which is left to the parser. 128 levels
// pass, and the 129th ends the scan.
bool IsTooDeep(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    for (size_t at = 0; at < text.size() && depth <= DeepestNesting; ++at) {
        const char letter = text[at];
        if (letter == '"') {
            quoted = !quoted;
        } else if (quoted) {
            // Skips the escaped character, so the middle quote in "a\"b" does not end the string.
            at += letter == '\\' ? 1 : 0;
        } else if (letter == '[' || letter == '{') {
            ++depth;
        } else if (letter == ']' || letter == '}') {
            --depth;
        }
    }
    return depth > DeepestNesting;
}

} // namespace

Json Parse(std::string_view text) {
    if (IsTooDeep(text)) {
        throw std::invalid_argument("The JSON is nested too deeply");
    }
    return Json::parse(text);
}

std::optional<Json> TryParse(std::string_view text) {
    if (IsTooDeep(text)) {
        return std::nullopt;
    }
    Json value = Json::parse(text, nullptr, false);
    return value.is_discarded() ? std::nullopt : std::make_optional(std::move(value));
}

} // namespace Platform::JsonText
