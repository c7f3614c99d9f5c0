#include "progression/models/MiniGameModel.h"

#include "core/util/FindBy.h"

namespace Com::Pelvanto::Nyra::LevelSystem {

const MiniGamePropertyModel* MiniGameModel::FindProperty(std::string_view key) const {
    return Util::FindBy(properties, &MiniGamePropertyModel::key, key);
}

} // namespace Com::Pelvanto::Nyra::LevelSystem
