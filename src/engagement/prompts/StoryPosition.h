#pragma once

#include "progression/ILevelSystemController.h"

namespace Com::Pelvanto::Nyra::Dashboard::Prompt {

/// An episode of a story. Later ones compare greater.
struct StoryPosition {
    int story = 0;
    int episode = 0;

    static LevelSystem::EpisodeModel LatestEpisode(const LevelSystem::ILevelSystemController& levels) {
        return levels.GetLastEpisode(levels.GetLastStory().value().storyId);
    }

    /// The player's.
    static StoryPosition Latest(const LevelSystem::ILevelSystemController& levels) {
        const LevelSystem::EpisodeModel latest = LatestEpisode(levels);
        return {latest.storyId, latest.episodeId};
    }

    auto operator<=>(const StoryPosition&) const = default;
};

/// From here on a player has stayed long enough to be asked for things.
inline constexpr StoryPosition SettledIn{0, 4};

} // namespace Com::Pelvanto::Nyra::Dashboard::Prompt
