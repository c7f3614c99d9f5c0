/*
 * Ties the three maps to their member names in the JSON text, which existing save files rely on.
 */
#include "core/config/ConfigModel.h"

#include "core/util/JsonExtensions.h"

namespace Com::Pelvanto::Nyra::Util::Config {

void ConfigModel::DescribeJson(Revizidur::JsonHelper::JsonMembers& members) {
    members("ConfigInt", configInt);
    members("ConfigFloat", configFloat);
    members("ConfigString", configString);
}

} // namespace Com::Pelvanto::Nyra::Util::Config
