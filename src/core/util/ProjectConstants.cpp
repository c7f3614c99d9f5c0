/*
 * Builds content keys by joining fixed words and numbers with underscores; the secret object's key
 * extends the episode's key, so a change to that prefix changes both.
 */
#include "core/util/ProjectConstants.h"

#include <fmt/format.h>

namespace Com::Pelvanto::Nyra::Util::Constants::ProjectConstants {

std::string StoryEpisodePrefixCapital(int story, int episode) {
    return fmt::format("{}_{}_{}_{}", StoryCapital, story, EpisodeCapital, episode);
}

std::string SecretObjectName(int story, int episode, std::string_view secretObject) {
    return fmt::format("{}_Object_{}", StoryEpisodePrefixCapital(story, episode), secretObject);
}

std::string GetStoreId(std::string_view storeId) {
    // The identifier is returned unchanged, as a string of its own.
    return std::string(storeId);
}

} // namespace Com::Pelvanto::Nyra::Util::Constants::ProjectConstants
