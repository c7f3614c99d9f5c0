#pragma once

#include "economy/currency/CurrencyType.h"

namespace Platform {
class Fields;
}

namespace Revizidur::JsonHelper {
class JsonMembers;
}

namespace Com::Pelvanto::Nyra::Economy {

/// One line of a reward. The amount is a count, or seconds for modifiers and for boosters above 100.
struct RewardItem {
    CurrencyType currency = CurrencyType::Gold;
    float amount = 0;

    void Describe(Fields& fields);
    void DescribeJson(Revizidur::JsonHelper::JsonMembers& members);
    bool operator==(const RewardItem&) const = default;
};

} // namespace Com::Pelvanto::Nyra::Economy
