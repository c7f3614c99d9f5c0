/*
 * Names the saved fields of a booster; the time left is not among them, as EndTime yields it.
 */
#include "economy/boosters/BoosterModel.h"

#include "core/util/JsonExtensions.h"

namespace Com::Pelvanto::Nyra::Economy {

void BoosterRecord::DescribeJson(Revizidur::JsonHelper::JsonMembers& members) {
    members("Type", type);
    members("Count", count);
    members("IsActive", isActive);
    members("EndTime", endTime);
}

} // namespace Com::Pelvanto::Nyra::Economy
