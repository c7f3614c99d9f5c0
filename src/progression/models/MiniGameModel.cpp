/*
 * Looks up a mini-game's settings and saved values by key; a value counts as true only when
 * spelled exactly "True" or "true", so "TRUE", "1" or a missing key reads as false.
 */
#include "progression/models/MiniGameModel.h"

#include "core/util/FindBy.h"

namespace Com::Pelvanto::Nyra::LevelSystem {

const MiniGamePropertyModel* MiniGameModel::FindProperty(std::string_view key) const {
    return Util::FindBy(properties, &MiniGamePropertyModel::key, key);
}

bool MiniGameModel::IsSet(std::string_view key) const {
    const std::string* value = gameProgress.Find(key);
    return value != nullptr && (*value == "True" || *value == "true");
}

} // namespace Com::Pelvanto::Nyra::LevelSystem
