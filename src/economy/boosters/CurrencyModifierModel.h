#pragma once

#include "economy/currency/CurrencyType.h"
#include "platform/async/DateTime.h"
#include "platform/async/Observable.h"

namespace Revizidur::JsonHelper {
class JsonMembers;
}

namespace Com::Pelvanto::Nyra::Economy {

/// What is saved of one running modifier.
struct CurrencyModifierRecord {
    CurrencyType type = CurrencyType::DoubleGold;
    DateTime endTime;

    void DescribeJson(Revizidur::JsonHelper::JsonMembers& members);
};

/// One running modifier as the screens watch it.
struct CurrencyModifierModel : CurrencyModifierRecord {
    /// In seconds.
    Observable<float> timeLeft;

    /// Takes the time left from the wall clock.
    void UpdateTimeLeft();
};

} // namespace Com::Pelvanto::Nyra::Economy
