/*
 * Names the saved fields of a modifier and derives its seconds left from the end time, so those
 * need no place in the save.
 */
#include "economy/boosters/CurrencyModifierModel.h"

#include "core/util/DateTimeHelper.h"
#include "core/util/JsonExtensions.h"

namespace Com::Pelvanto::Nyra::Economy {

void CurrencyModifierRecord::DescribeJson(Revizidur::JsonHelper::JsonMembers& members) {
    members("Type", type);
    members("EndTime", endTime);
}

void CurrencyModifierModel::UpdateTimeLeft() {
    timeLeft.Set(Revizidur::TimeSystem::DateTimeHelper::GetSeconds(endTime));
}

} // namespace Com::Pelvanto::Nyra::Economy
