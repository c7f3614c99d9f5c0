/*
 * Evaluates a parsed condition against a profile. A comparison looks up its field by name and
 * applies its operator to that value and the literal, and a binary node joins the results of its
 * two sides. Unknown fields, unlike kinds and unknown operators come to light here as
 * ConditionError, not during parsing.
 */
#include "market/targeting/Expression.h"

#include "market/targeting/Condition.h"
#include "market/targeting/UserAttributesData.h"

#include <fmt/format.h>

#include <map>

namespace Com::Pelvanto::Nyra::Market {

namespace {

// An absent text becomes monostate, so == with a literal is false and an ordering throws.
ConditionValue TextOrAbsent(const std::optional<std::string>& text) {
    return text ? ConditionValue(*text) : ConditionValue();
}

ConditionValue ReadField(const UserAttributesData& profile, const std::string& name) {
    // The kind of each entry follows the type of the member. Gold is a float, so gold>=100.0
    // compares while gold>=100 throws. The dates are listed without a value, so that a condition
    // naming one does not fail as an unknown field.
    const std::map<std::string_view, ConditionValue> fields = {
        {"gold", profile.gold},
        {"energy", profile.energy},
        {"hint", profile.hint},
        {"star", profile.star},
        {"basicBox", profile.basicBox},
        {"premiumBox", profile.premiumBox},
        {"story", profile.story},
        {"episode", profile.episode},
        {"clueLevel", profile.clueLevel},
        {"metaBuilding", profile.metaBuilding},
        {"metaLevel", profile.metaLevel},
        {"dailyChallenge", {}},
        {"dailyChallengePlayed", profile.dailyChallengePlayed},
        {"lastLoginDate", {}},
        {"lastLoginDay", profile.lastLoginDay},
        {"firstOpenDate", {}},
        {"purchased", profile.purchased},
        {"cancelled", profile.cancelled},
        {"dailyChallengeStr", TextOrAbsent(profile.dailyChallengeStr)},
        {"lastLoginDateStr", TextOrAbsent(profile.lastLoginDateStr)}};
    if (!fields.contains(name)) {
        throw ConditionError(fmt::format("Field {} not found in context", name));
    }
    return fields.at(name);
}

// Serves the error messages; an absent value prints as nothing.
std::string ToText(const ConditionValue& value) {
    const auto write = []<class T>(const T& held) {
        if constexpr (std::same_as<T, std::monostate>) {
            return std::string();
        } else {
            return fmt::to_string(held);
        }
    };
    return std::visit(write, value);
}

std::partial_ordering Compare(const ConditionValue& field, const ConditionValue& literal) {
    // The kinds must be checked first, because variants of different kinds are ordered by their
    // index: an int would rank below a float instead of failing.
    if (field.index() != literal.index()) {
        throw ConditionError(fmt::format("Cannot compare values {} and {}", ToText(field), ToText(literal)));
    }
    return field <=> literal;
}

bool Contains(const ConditionValue& field, const ConditionValue& literal) {
    // Numbers and bools are refused, not turned into text, so this works for the two Str fields
    // alone, and only while they are present.
    if (!std::holds_alternative<std::string>(field) || !std::holds_alternative<std::string>(literal)) {
        throw ConditionError(fmt::format("Cannot contains values {} and {}", ToText(field), ToText(literal)));
    }
    return std::get<std::string>(field).contains(std::get<std::string>(literal));
}

} // namespace

bool BinaryExpression::Evaluate(const UserAttributesData& profile) const {
    const bool leftHolds = left->Evaluate(profile);
    const bool rightHolds = right->Evaluate(profile);
    return operation == Operator::And ? leftHolds && rightHolds : leftHolds || rightHolds;
}

bool ComparisonExpression::Evaluate(const UserAttributesData& profile) const {
    const ConditionValue actual = ReadField(profile, field);
    if (operation == "==" || operation == "!=") {
        // Unlike kinds do not throw here. With story at 2, story!=2.0 compares false with false
        // and so holds.
        return (actual == value) == (operation == "==");
    }
    if (operation == "<" || operation == "<=") {
        return operation == "<" ? Compare(actual, value) < 0 : Compare(actual, value) <= 0;
    }
    if (operation == ">" || operation == ">=") {
        return operation == ">" ? Compare(actual, value) > 0 : Compare(actual, value) >= 0;
    }
    if (operation == "<>") {
        return Contains(actual, value);
    }
    // The parser takes any token as an operator, so a wrong one such as "=>" gets as far as this
    // line.
    throw ConditionError("Invalid comparison operator " + operation);
}

} // namespace Com::Pelvanto::Nyra::Market
