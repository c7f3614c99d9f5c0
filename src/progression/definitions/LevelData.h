#pragma once

#include "progression/definitions/DialogInfo.h"
#include "progression/definitions/LevelInfo.h"

namespace Platform {
class Fields;
}

namespace Com::Pelvanto::Nyra::LevelSystem {

enum class ConditionType { ClueLevel, MiniGame };
NYRA_ENUM(ConditionType, ClueLevel, MiniGame)

/// Holds once the clue level or mini-game `conditionId` of that episode is completed.
struct ConditionData {
    ConditionType conditionType = ConditionType::ClueLevel;
    int storyId = 0;
    int episodeId = 0;
    int conditionId = 0;

    void Describe(Fields& fields);
};

/// A dialog and the moment at which it plays.
struct DialogPair {
    DialogType dialogType = DialogType::PreStory;
    DialogInfo dailogInfo;

    void Describe(Fields& fields);
};

/// The definition of a story level or a clue level.
struct LevelData {
    int levelId = 0;
    LevelInfo levelInfo;
    std::vector<DialogPair> dialogs;
    bool showTutorial = false;
    /// All must hold for the level to be offered.
    std::vector<ConditionData> conditionData;
    /// The tag of the text that says why not.
    std::string conditionReason;

    void Describe(Fields& fields);
};

/// A clue level and the stars of its episode that open it.
struct ClueLevelPair {
    LevelData levelData;
    int starNumber = 0;

    void Describe(Fields& fields);
};

} // namespace Com::Pelvanto::Nyra::LevelSystem
