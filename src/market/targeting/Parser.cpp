/*
 * Builds the expression tree in one pass over the tokens, looking one token ahead. The three
 * parsing methods run from the loosest binding to the tightest and share one index, which only
 * moves forward. Literals get their kind here, before any profile is known, while field names and
 * operators are kept as read.
 */
#include "market/targeting/Parser.h"

#include "core/util/Prelude.h"
#include "market/targeting/Condition.h"
#include "platform/text/Strings.h"

#include <fmt/format.h>

#include <optional>

namespace Com::Pelvanto::Nyra::Market {

namespace {

// Limits recursion through parentheses, each of which adds one level.
constexpr int MaxDepth = 64;
// Limits long chains: every && or || adds a node on top of the left side, and evaluating or
// destroying the tree recurses down through them.
constexpr size_t MaxTokens = 4096;

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    // Keeps "inf" and "nan" texts.
    if (text.find_first_not_of("+-.0123456789eE") != std::string_view::npos || text.starts_with("+-")) {
        return std::nullopt;
    }
    // "+5" is read as 5. "+-5" has to be turned away before this, or it would become -5.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    return Strings::ParseNumber<Number>(text);
}

ConditionValue ParseLiteral(const std::string& text) {
    // The int comes first, because "2" would also read as a float and then never equal an int
    // field such as story.
    if (const auto integer = ParseNumber<int>(text)) {
        return *integer;
    }
    if (const auto real = ParseNumber<float>(text)) {
        return *real;
    }
    // The lexer knows only the lower-case words, so "TRUE" arrives as an identifier and becomes a
    // bool here.
    if (Strings::EqualIgnoringCase(text, "true") || Strings::EqualIgnoringCase(text, "false")) {
        return Strings::EqualIgnoringCase(text, "true");
    }
    return text;
}

} // namespace

ExpressionPtr Parser::ParseOrExpression(int depth) {
    ExpressionPtr left = ParseAndExpression(depth);
    while (Accept("OR")) {
        // Takes the result so far as the left side, so a||b||c groups as (a||b)||c. In a||b&&c the
        // right side is already the whole of b&&c.
        left = std::make_unique<BinaryExpression>(std::move(left), BinaryExpression::Operator::Or,
                                                  ParseAndExpression(depth));
    }
    return left;
}

ExpressionPtr Parser::ParseAndExpression(int depth) {
    ExpressionPtr left = ParseComparisonExpression(depth);
    while (Accept("AND")) {
        left = std::make_unique<BinaryExpression>(std::move(left), BinaryExpression::Operator::And,
                                                  ParseComparisonExpression(depth));
    }
    return left;
}

ExpressionPtr Parser::ParseComparisonExpression(int depth) {
    if (depth > MaxDepth || currentIndex > MaxTokens) {
        throw ConditionError("The condition is too large");
    }
    if (Accept("LPAREN")) {
        ExpressionPtr inner = ParseOrExpression(depth + 1);
        Expect("RPAREN");
        return inner;
    }
    // Field and operator are read in statements of their own, because the order in which call
    // arguments are evaluated is not fixed.
    std::string field = Expect("IDENTIFIER");
    std::string operation = Advance();
    return std::make_unique<ComparisonExpression>(std::move(field), std::move(operation), ParseLiteral(Advance()));
}

std::string_view Parser::CurrentType() const {
    return currentIndex < tokens.size() ? tokens[currentIndex].type : "";
}

bool Parser::Accept(std::string_view type) {
    if (CurrentType() != type) {
        return false;
    }
    Advance();
    return true;
}

std::string Parser::Expect(std::string_view type) {
    if (CurrentType() != type) {
        throw ConditionError(fmt::format("Expected token type {} but got {}", type, CurrentType()));
    }
    return Advance();
}

std::string Parser::Advance() {
    // Reached when an operator or literal is missing, as in "story>=". Accept and Expect stop
    // earlier, since the empty type at the end matches none they ask for.
    if (currentIndex == tokens.size()) {
        throw ConditionError("The condition ends too soon");
    }
    return tokens[currentIndex++].value;
}

} // namespace Com::Pelvanto::Nyra::Market
