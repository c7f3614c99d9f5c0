#pragma once

#include "core/util/OrderedMap.h"

#include <string>

namespace Revizidur::JsonHelper {
class JsonMembers;
}

namespace Com::Pelvanto::Nyra::Util::Config {

/// The contents of the save store: three separate key spaces.
struct ConfigModel {
    OrderedMap<std::string, int> configInt;
    OrderedMap<std::string, float> configFloat;
    OrderedMap<std::string, std::string> configString;

    void DescribeJson(Revizidur::JsonHelper::JsonMembers& members);
};

} // namespace Com::Pelvanto::Nyra::Util::Config
