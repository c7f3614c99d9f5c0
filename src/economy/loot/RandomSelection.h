#pragma once

#include "economy/currency/CurrencyType.h"

namespace Platform {
class Fields;
}

namespace Com::Pelvanto::Nyra::Economy {

/// One weighted choice.
struct RandomSelection {
    CurrencyType currency = CurrencyType::Gold;
    float probability = 0;
};

/// A weighted choice and its amount: a whole number from `min` up to, and not including, `max`, times `multiplier`.
struct RandomSectionRange : RandomSelection {
    int min = 1;
    int max = 2;
    int multiplier = 1;

    void Describe(Fields& fields);
};

} // namespace Com::Pelvanto::Nyra::Economy
