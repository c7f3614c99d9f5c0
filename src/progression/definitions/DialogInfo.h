#pragma once

#include "core/util/OrderedMap.h"

#include <string>
#include <vector>

namespace Revizidur::JsonHelper {
class JsonMembers;
}

namespace Com::Pelvanto::Nyra::LevelSystem {

/// A conversation between the left and the right side of the screen.
struct DialogInfo {
    std::vector<std::string> leftCharacter;
    std::vector<std::string> rightCharacter;
    /// The number of lines.
    int count = 0;
    bool isLeftStarting = false;
    /// The lines, by language code.
    Util::OrderedMap<std::string, std::vector<std::string>> localizedTexts;

    void DescribeJson(Revizidur::JsonHelper::JsonMembers& members);
};

} // namespace Com::Pelvanto::Nyra::LevelSystem
