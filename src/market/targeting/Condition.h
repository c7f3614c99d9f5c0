#pragma once

#include <stdexcept>
#include <string_view>

namespace Com::Pelvanto::Nyra::Market {

struct UserAttributesData;

/// A condition that cannot be read, or that compares what cannot be compared.
class ConditionError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Evaluates a text such as "purchased==false&&story>=2". Throws ConditionError.
bool EvaluateCondition(std::string_view condition, const UserAttributesData& profile);

/// The same, with false for any fault.
bool CheckCondition(std::string_view condition, const UserAttributesData& profile);

} // namespace Com::Pelvanto::Nyra::Market
