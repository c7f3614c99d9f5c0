#pragma once

#include "market/targeting/Expression.h"
#include "market/targeting/Lexer.h"

namespace Com::Pelvanto::Nyra::Market {

/// Reads a condition by recursive descent:
///
///     or         = and {"||" and}
///     and        = comparison {"&&" comparison}
///     comparison = "(" or ")" | field operator literal
class Parser {
public:
    explicit Parser(std::vector<Token> tokens) : tokens(std::move(tokens)) {}

    /// Ignores tokens after a complete expression. Throws ConditionError, also for a condition so long or so deeply
    /// nested that it would endanger the stack.
    ExpressionPtr Parse() { return ParseOrExpression(0); }

private:
    ExpressionPtr ParseOrExpression(int depth);
    ExpressionPtr ParseAndExpression(int depth);
    ExpressionPtr ParseComparisonExpression(int depth);
    /// Empty past the end.
    std::string_view CurrentType() const;
    bool Accept(std::string_view type);
    std::string Expect(std::string_view type);
    std::string Advance();

    std::vector<Token> tokens;
    size_t currentIndex = 0;
};

} // namespace Com::Pelvanto::Nyra::Market
