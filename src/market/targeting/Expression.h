// The nodes of a parsed condition.
#pragma once

#include <memory>
#include <string>
#include <variant>

namespace Com::Pelvanto::Nyra::Market {

struct UserAttributesData;

/// A literal or a field. Values of different kinds are never equal and have no order, so 100 is not 100.0. Dates and
/// absent texts are of the first kind, which no literal has.
using ConditionValue = std::variant<std::monostate, int, float, bool, std::string>;

class Expression {
public:
    virtual ~Expression() = default;

    /// Throws ConditionError.
    virtual bool Evaluate(const UserAttributesData& profile) const = 0;
};

using ExpressionPtr = std::unique_ptr<const Expression>;

/// Evaluates both sides always, so that a fault in either fails the whole.
class BinaryExpression final : public Expression {
public:
    enum class Operator { And, Or };

    BinaryExpression(ExpressionPtr left, Operator operation, ExpressionPtr right)
        : left(std::move(left)), operation(operation), right(std::move(right)) {}

    bool Evaluate(const UserAttributesData& profile) const override;

private:
    ExpressionPtr left;
    Operator operation;
    ExpressionPtr right;
};

/// Compares a field of the profile with a literal.
class ComparisonExpression final : public Expression {
public:
    ComparisonExpression(std::string field, std::string operation, ConditionValue value)
        : field(std::move(field)), operation(std::move(operation)), value(std::move(value)) {}

    bool Evaluate(const UserAttributesData& profile) const override;

private:
    std::string field;
    std::string operation;
    ConditionValue value;
};

} // namespace Com::Pelvanto::Nyra::Market
