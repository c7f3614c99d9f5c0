#pragma once

#include "core/util/Prelude.h"

namespace Com::Pelvanto::Nyra::LevelSystem {

class AllProgressController;
class ILevelSystemController;
struct EpisodeData;
struct MetaGameData;
struct StoriesData;

/// Moves a saved game forwards or back, for whoever works on its later parts. No screen offers these.
class DeveloperOperations {
public:
    DeveloperOperations(ILevelSystemController& levelSystem, AllProgressController& progressFile,
                        const StoriesData& stories, const MetaGameData& metaGame)
        : levelSystem(levelSystem), progressFile(progressFile), stories(stories), metaGame(metaGame) {}

    /// Solves everything up to and including that clue level, with all the stars of each episode.
    void UnlockAll(int storyId, int maxEpisodeId, int maxLevelId);
    /// Repairs the floors before that one, and all but the last floor of every earlier building.
    void UnlockAllMeta(int buildingId, int levelId);

    /// Empties the key-value store, balances included, and starts the stories afresh.
    void ResetGame();
    /// Empties the key-value store, balances included, and starts the buildings afresh.
    void ResetMetaGame();

private:
    void UnlockEpisode(int storyId, const EpisodeData& data, int maxLevelId);
    void FinishMiniGames(int storyId, const EpisodeData& data);

    ILevelSystemController& levelSystem;
    AllProgressController& progressFile;
    const StoriesData& stories;
    const MetaGameData& metaGame;
};

} // namespace Com::Pelvanto::Nyra::LevelSystem
