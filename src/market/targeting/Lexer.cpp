/*
 * Cuts a condition into tokens from left to right, each with its own text and a type from a fixed
 * table. At each position the whole words are tried first, then one or two signs, then a run up to
 * the next separator. Characters that begin none of these are stepped over.
 */
#include "market/targeting/Lexer.h"

#include "market/targeting/Condition.h"

#include <fmt/format.h>

#include <array>

namespace Com::Pelvanto::Nyra::Market::Lexer {

namespace {

/// These are tokens even when more letters follow.
constexpr auto Words = std::to_array<std::string_view>({"=>", "&&", "||", "true", "false", "<>"});
constexpr std::string_view Signs = "()<>!=";
constexpr std::string_view Separators = "()<>!=&| \t\n\v\f\r";

constexpr auto Types = std::to_array<std::pair<std::string_view, std::string_view>>({
    {"(", "LPAREN"},
    {")", "RPAREN"},
    {"&&", "AND"},
    {"||", "OR"},
    {"==", "EQ"},
    {"!=", "NEQ"},
    {"<", "LT"},
    {"<=", "LTE"},
    {">", "GT"},
    {">=", "GTE"},
    {"<>", "CONTAINS"},
    {"true", "TRUE"},
    {"false", "FALSE"},
});

/// The token at the start of a text that is not empty; empty when none begins there.
std::string_view Match(std::string_view text) {
    // Words go before signs, or "<>" would be cut into "<" and ">".
    for (const std::string_view word : Words) {
        if (text.starts_with(word)) {
            return word;
        }
    }
    if (Signs.contains(text.front())) {
        // A following '=' belongs to the sign, so ">=2" gives ">=" and ">2" gives ">".
        return text.substr(0, text.substr(1).starts_with('=') ? 2 : 1);
    }
    // A space or a lone '&' in front gives an empty result; without a further separator the rest
    // of the text is taken.
    return text.substr(0, text.find_first_of(Separators));
}

std::string_view TypeOf(std::string_view token) {
    for (const auto& [text, type] : Types) {
        if (text == token) {
            return type;
        }
    }
    return "IDENTIFIER";
}

} // namespace

std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    size_t endOfLast = 0;
    for (size_t at = 0; at < text.size();) {
        const std::string_view token = Match(text.substr(at));
        if (token.empty()) {
            ++at;
        } else {
            tokens.push_back({TypeOf(token), std::string(token)});
            endOfLast = at += token.size();
        }
    }
    // "story>=2" followed by a space has its last token end at 8 but a size of 9, so it throws. An
    // empty text passes and gives no tokens.
    if (endOfLast != text.size()) {
        throw ConditionError(fmt::format("Unexpected token at index {}", endOfLast));
    }
    return tokens;
}

} // namespace Com::Pelvanto::Nyra::Market::Lexer
