/*
 * Builds set and card ids from progress numbers, which must match the ids in the album data to the
 * letter, since CollectionSystem looks sets and cards up by them.
 */
#pragma once

#include "core/util/Prelude.h"

#include <fmt/format.h>

#include <string>

/// The ids of the sets and cards that progress unlocks.
namespace Com::Pelvanto::Nyra::Economy::CollectionConstants {

inline std::string GetCaseSubCategory(int storyId, int episodeId) {
    return fmt::format("story_{}_episode_{}", storyId, episodeId);
}

inline std::string GetMansionSubCategory(int buildingId, int levelId) {
    return fmt::format("building_{}_level_{}", buildingId, levelId);
}

inline std::string GetMansionObjectCollectableId(int buildingId, int levelId, int objectId) {
    // Starts with the set's own id: 1, 2 and 3 give building_1_level_2_object_3.
    return fmt::format("{}_object_{}", GetMansionSubCategory(buildingId, levelId), objectId);
}

} // namespace Com::Pelvanto::Nyra::Economy::CollectionConstants
