#pragma once

#include "progression/models/EpisodeModel.h"
#include "progression/progress/AllProgress.h"

namespace Com::Pelvanto::Nyra::Economy {
class CollectionSystem;
}

namespace Com::Pelvanto::Nyra::LevelSystem {

struct MetaGameData;
struct StoriesData;

/// Unlocks the album's cards that come by progress. Every check is safe to repeat.
class ProgressCards {
public:
    ProgressCards(Economy::CollectionSystem& album, const AllProgress& progress) : album(album), progress(progress) {}

    /// The rarities of the cards that the end of this level has newly unlocked.
    std::vector<Economy::CollectableRarity> CheckLevelEnd(const EpisodeModel& episode, int levelId);

    void CheckCases(const StoriesData& stories);
    void CheckMansion(const MetaGameData& metaGame);
    void CheckCharacters();

private:
    /// `condition` is a story, an episode and a clue level.
    bool IsClueFound(const std::vector<int>& condition) const;

    Economy::CollectionSystem& album;
    const AllProgress& progress;
};

} // namespace Com::Pelvanto::Nyra::LevelSystem
