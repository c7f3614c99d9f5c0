#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Com::Pelvanto::Nyra::Market {

struct Token {
    /// "LPAREN", "AND", "EQ" and so on; "IDENTIFIER" for names, numbers and all else.
    std::string_view type;
    std::string value;
};

namespace Lexer {

/// Skips what begins no token. Throws ConditionError when the text ends in such characters, spaces included.
std::vector<Token> Tokenize(std::string_view text);

} // namespace Lexer

} // namespace Com::Pelvanto::Nyra::Market
