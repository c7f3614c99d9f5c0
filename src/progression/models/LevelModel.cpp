/*
 * Formats a level's ids and type name into one text, parted by double underscores.
 */
#include "progression/models/LevelModel.h"

#include <fmt/format.h>

namespace Com::Pelvanto::Nyra::LevelSystem {

std::string LevelModel::Detail() const {
    return fmt::format("Story_{}__Episode_{}__Level_{}__{}", storyId, episodeId, levelId, EnumName(levelType));
}

} // namespace Com::Pelvanto::Nyra::LevelSystem
