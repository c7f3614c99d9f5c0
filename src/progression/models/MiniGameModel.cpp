#include "progression/models/MiniGameModel.h"

#include "core/util/FindBy.h"
#include "progression/definitions/MiniGameProps.h"

namespace Com::Pelvanto::Nyra::LevelSystem {

const MiniGamePropertyModel* MiniGameModel::FindProperty(std::string_view key) const {
    return Util::FindBy(properties, &MiniGamePropertyModel::key, key);
}

bool MiniGameModel::IsJustUnlocked() const {
    const std::string* value = gameProgress.Find(MiniGameProps::JustUnlocked);
    return value != nullptr && (*value == "True" || *value == "true");
}

} // namespace Com::Pelvanto::Nyra::LevelSystem
