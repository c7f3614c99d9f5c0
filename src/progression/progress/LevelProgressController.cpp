/*
 * Counts the levels played in an episode and picks the one to play next. Until lastLevel reaches
 * the number of levels it is itself the next id; from then on GetLastLevelId draws a replay from
 * the play counts and recent plays that IncrementLevel records.
 */
#include "progression/progress/LevelProgressController.h"

#include "economy/loot/RandomUtility.h"
#include "platform/math/Random.h"

#include <span>

namespace Com::Pelvanto::Nyra::LevelSystem::LevelProgressController {

namespace {

constexpr std::size_t RememberedPlays = 10;
constexpr std::size_t AvoidedPlays = 3;

std::vector<float> ReplayWeights(const EpisodeProgress& episode, int numberOfLevels) {
    // Fewer than three plays may be on record, and taking more from a span than it holds is
    // undefined, hence the minimum.
    const auto recent =
        std::span(episode.lastPlayedLevels).last(std::min(episode.lastPlayedLevels.size(), AvoidedPlays));
    int plays = 0;
    for (const auto& [levelId, count] : episode.levelPlayCount) {
        plays += count;
    }
    std::vector<float> weights;
    for (int levelId = 0; levelId < numberOfLevels; ++levelId) {
        const bool isRecent = std::ranges::count(recent, levelId) > 0;
        // With plays of 5, 3 and 2 the total is 10, so the weights are 5, 7 and 8 unless a level
        // is recent. The floor of 1 gives unplayed levels a weight of 1 when no play has been
        // counted.
        weights.push_back(isRecent ? 0.0F
                                   : static_cast<float>(std::max(plays, 1) - episode.levelPlayCount.ValueOr(levelId)));
    }
    return weights;
}

} // namespace

void IncrementLevel(EpisodeProgress& episode, const EpisodeData& data, int levelId) {
    ++episode.levelPlayCount[levelId];
    std::vector<int>& played = episode.lastPlayedLevels;
    played.push_back(levelId);
    if (played.size() > RememberedPlays) {
        played.erase(played.begin(), played.end() - RememberedPlays);
    }
    // Replays also come through here; stopping at the number of levels keeps them from pushing the
    // counter further.
    if (episode.lastLevel < data.NumberOfLevels()) {
        ++episode.lastLevel;
    }
}

void ClueIncrementLevel(EpisodeProgress& episode, const EpisodeData& data) {
    if (episode.clueLastLevel < data.NumberOfClueLevels()) {
        ++episode.clueLastLevel;
    }
}

int GetLastLevelId(const EpisodeProgress& episode, const EpisodeData& data) {
    const int levelId =
        episode.lastLevel < data.NumberOfLevels()
            ? episode.lastLevel
            : Economy::RandomUtility::GetRandomWeightedIndex(ReplayWeights(episode, data.NumberOfLevels()));
    // Weights can all be zero, for instance when an episode has three levels and all were just
    // played. A negative draw, or a negative lastLevel from a migrated file, gets an unweighted
    // pick instead.
    return levelId >= 0 ? levelId : Random::Get().Range(0, data.NumberOfLevels());
}

} // namespace Com::Pelvanto::Nyra::LevelSystem::LevelProgressController
