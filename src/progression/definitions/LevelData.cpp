/*
 * Binds level definitions, their dialogs and their unlock conditions to named data fields.
 */
#include "progression/definitions/LevelData.h"

#include "core/util/JsonField.h"

namespace Com::Pelvanto::Nyra::LevelSystem {

void ConditionData::Describe(Fields& fields) {
    fields.Required("conditionType", conditionType);
    fields.Required("storyId", storyId);
    fields.Required("episodeId", episodeId);
    // Required because 0 is a real id: a default would silently point at the first clue level.
    fields.Required("conditionId", conditionId);
}

void DialogPair::Describe(Fields& fields) {
    fields.Required("dialogType", dialogType);
    // The key is spelled like the member, and the data has to use the same spelling.
    fields.Required("dailogInfo", dailogInfo);
}

void LevelData::Describe(Fields& fields) {
    fields.Required("levelId", levelId);
    fields.Required("levelInfo", levelInfo);
    fields.Optional("dialogs", dialogs);
    fields.Optional("showTutorial", showTutorial);
    fields.Optional("conditionData", conditionData);
    fields.Optional("conditionReason", conditionReason);
}

void ClueLevelPair::Describe(Fields& fields) {
    fields.Required("levelData", levelData);
    fields.Optional("starNumber", starNumber);
}

} // namespace Com::Pelvanto::Nyra::LevelSystem
