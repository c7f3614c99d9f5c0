/*
 * Binds the fields of a mini-game definition, and of its settings, to their names in the data; a
 * setting needs a key, type and value, while a definition may come without dialogs, properties or
 * conditions.
 */
#include "progression/definitions/MiniGameData.h"

#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::LevelSystem {

void MiniGamePropertyData::Describe(Fields& fields) {
    fields.Required("key", key);
    fields.Required("valueType", valueType);
    fields.Required("value", value);
}

void MiniGameData::Describe(Fields& fields) {
    fields.Required("miniGameId", miniGameId);
    fields.Required("miniGameType", miniGameType);
    fields.Required("secretObject", secretObject);
    fields.Optional("dialogs", dialogs);
    fields.Optional("properties", properties);
    fields.Optional("conditionData", conditionData);
    fields.Optional("conditionReason", conditionReason);
}

} // namespace Com::Pelvanto::Nyra::LevelSystem
