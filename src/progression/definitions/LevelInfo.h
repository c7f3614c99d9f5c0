#pragma once

#include "progression/models/LevelSystemTypes.h"

#include <string>
#include <vector>

namespace Revizidur::JsonHelper {
class JsonMembers;
}

namespace Com::Pelvanto::Nyra::LevelSystem {

/// What is played in one level. It has one JSON form, in the definitions and from the server.
struct LevelInfo {
    GameType gameType = GameType::Hidden;
    /// Seconds allotted.
    float time = 0;
    std::vector<std::string> targetObjects;
    std::vector<std::string> confusionObjects;
    std::vector<std::string> secretObjects;
    /// The key of a popup shown before the level, or empty.
    std::string customStoryPopup;
    /// For the mode; find-all reads its tag here.
    std::string customData;

    void DescribeJson(Revizidur::JsonHelper::JsonMembers& members);
};

} // namespace Com::Pelvanto::Nyra::LevelSystem
