/*
 * Runs lexer, parser and evaluation afresh at each call and keeps no parsed tree; the checking
 * variant turns a ConditionError from any of these stages into false.
 */
#include "market/targeting/Condition.h"

#include "market/targeting/Parser.h"

namespace Com::Pelvanto::Nyra::Market {

bool EvaluateCondition(std::string_view condition, const UserAttributesData& profile) {
    return Parser(Lexer::Tokenize(condition)).Parse()->Evaluate(profile);
}

bool CheckCondition(std::string_view condition, const UserAttributesData& profile) {
    try {
        return EvaluateCondition(condition, profile);
    } catch (const ConditionError&) {
        return false;
    }
}

} // namespace Com::Pelvanto::Nyra::Market
