/*
 * Lists the currency and the amount under the same two keys for field data and for JSON, so a
 * changed key must also change in the data.
 */
#include "economy/currency/RewardItem.h"

#include "core/util/JsonExtensions.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Economy {

void RewardItem::Describe(Fields& fields) {
    fields.Required("currency", currency);
    fields.Required("amount", amount);
}

void RewardItem::DescribeJson(Revizidur::JsonHelper::JsonMembers& members) {
    members("currency", currency);
    members("amount", amount);
}

} // namespace Com::Pelvanto::Nyra::Economy
