/*
 * Composes the label sets that select content for a download.
 */
#include "content/downloads/ContentLabels.h"

#include "core/util/ProjectConstants.h"

#include <fmt/format.h>

namespace Com::Pelvanto::Nyra::Util::DownloadHelper::ContentLabels {

std::string Story(int storyId) {
    return fmt::format("{}_{}", Constants::ProjectConstants::StoryCapital, storyId);
}

Labels OfEpisode(int storyId, int episodeId) {
    // An episode's label holds only its own number, so the story's label is needed to tell episode
    // 1 of story 2 from episode 1 of story 3.
    return {Story(storyId), fmt::format("{}_{}", Constants::ProjectConstants::EpisodeCapital, episodeId)};
}

Labels OfMetaGame() {
    return RemoteWith(MetaGame);
}

Labels RemoteWith(std::string_view label) {
    return {std::string(label), std::string(RemoteLabel)};
}

} // namespace Com::Pelvanto::Nyra::Util::DownloadHelper::ContentLabels
