/*
 * Decides from remote settings and the player's position whether an ad is due. All conditions must
 * hold, and nothing is stored between calls.
 */
#include "gameplay/level/InterstitialRule.h"

#include "platform/math/Math.h"

#include <tuple>

namespace Com::Pelvanto::Nyra::Gameplay {

bool IsInterstitialDue(const LiveSystem::RemoteConfig& config, const LevelSystem::LevelModel& level,
                       const LevelSystem::EpisodeModel& episode, double hoursSinceFirstOpen) {
    // Tuples compare from left to right and the match must be strict: with a threshold of (1, 2,
    // 3), position (1, 2, 3) fails and (1, 3, 0) passes.
    const bool isFarEnough = std::tie(level.storyId, level.episodeId, episode.clueLastLevel) >
                             std::tie(config.adStory, config.adEpisode, config.adLevel);
    const int everyLevel = ToInt(config.adEveryLevel);
    // The test for everyLevel >= 1 must precede the remainder, which would otherwise divide by
    // zero. With everyLevel 3, lastLevel 4 and clueLastLevel 2 give 6, so an ad is due.
    return hoursSinceFirstOpen >= config.adDelay && level.levelId >= 0 && isFarEnough && everyLevel >= 1 &&
           (episode.lastLevel + episode.clueLastLevel) % everyLevel == 0;
}

} // namespace Com::Pelvanto::Nyra::Gameplay
