/*
 * Brings the saved game to a chosen point by playing through the level system's own calls, so that
 * counters, saves and events come about as they do in play. The unlocking methods walk the
 * definitions and skip what is already done; the resets empty the store and one part of the
 * progress, then have the file checked.
 */
#include "progression/DeveloperOperations.h"

#include "core/config/ConfigManager.h"
#include "progression/ILevelSystemController.h"
#include "progression/definitions/MetaGameData.h"
#include "progression/definitions/MiniGameProps.h"
#include "progression/definitions/StoriesData.h"
#include "progression/progress/AllProgressController.h"

namespace Com::Pelvanto::Nyra::LevelSystem {

using Util::Config::ConfigManager;

void DeveloperOperations::UnlockAll(int storyId, int maxEpisodeId, int maxLevelId) {
    const std::pair last(storyId, maxEpisodeId);
    for (const StoryData& story : stories.stories) {
        for (const EpisodeData& episode : story.episodes) {
            // Pairs compare by story first: with story 2 and episode 3 as the last place, episode
            // 9 of story 1 is included and episode 4 of story 2 is not.
            if (const std::pair place(story.storyId, episode.episodeId); place <= last) {
                UnlockEpisode(story.storyId, episode, place == last ? maxLevelId : episode.TargetLevel());
            }
        }
    }
}

void DeveloperOperations::UnlockAllMeta(int buildingId, int levelId) {
    for (const MetaGameBuildingData& building : metaGame.buildings) {
        if (building.buildingId > buildingId) {
            continue;
        }
        // The first level id to leave alone. An earlier building with 5 levels gives 4, so the ids
        // below 4 are repaired.
        const int firstLeft =
            building.buildingId == buildingId ? levelId : static_cast<int>(building.levels.size()) - 1;
        for (const MetaGameLevelModel& level : levelSystem.GetMetaLevels(building.buildingId)) {
            for (const MetaGameObjectModel& object : level.metaGameObjects) {
                if (level.levelId < firstLeft && !level.completedObjects.Contains(object.id)) {
                    levelSystem.FixObject(building.buildingId, level.levelId, object.id);
                }
            }
        }
    }
}

void DeveloperOperations::ResetGame() {
    ConfigManager::Get().DeleteAll();
    progressFile.Progress().stories.clear();
    progressFile.Check();
}

void DeveloperOperations::ResetMetaGame() {
    ConfigManager::Get().DeleteAll();
    progressFile.Progress().metaGameBuildingProgress.clear();
    progressFile.Check();
}

void DeveloperOperations::UnlockEpisode(int storyId, const EpisodeData& data, int maxLevelId) {
    EpisodeProgress& record = progressFile.Progress().stories.At(storyId).episodes.At(data.episodeId);
    record.candy = data.targetCandy;
    // Starts at the record's next clue level, so solved ones are not completed twice. With
    // clueLastLevel 3, a maximum of 5 and a target of 8, it completes 3, 4 and 5.
    for (int levelId = record.clueLastLevel; levelId <= std::min(maxLevelId, data.TargetLevel()); ++levelId) {
        const LevelModel level = levelSystem.GetClueLevel(storyId, data.episodeId, levelId);
        if (!level.secretObjects.empty()) {
            levelSystem.SecretObjectFound(storyId, data.episodeId, level.secretObjects.front());
        }
        levelSystem.CompleteLevel(level);
    }
    FinishMiniGames(storyId, data);
    // Needed for the candy when no level or mini-game was left to save it.
    levelSystem.SaveAll();
}

// Read one at a time, since completing a mini-game can meet the condition of the next.
void DeveloperOperations::FinishMiniGames(int storyId, const EpisodeData& data) {
    for (const MiniGameData& definition : data.miniGames) {
        MiniGameModel miniGame = levelSystem.GetMiniGame(storyId, data.episodeId, definition.miniGameId);
        miniGame.gameProgress[std::string(MiniGameProps::JustUnlocked)] = "False";
        if (miniGame.miniGameStatus == MiniGameStatus::Waiting) {
            miniGame.miniGameStatus = MiniGameStatus::CanCollect;
        }
        // Must come before CompleteMiniGame: saving writes the whole model, and afterwards it
        // would put CanPlay back over Completed.
        levelSystem.SaveMiniGame(miniGame);
        if (miniGame.miniGameStatus == MiniGameStatus::CanPlay) {
            levelSystem.CompleteMiniGame(miniGame);
        }
    }
}

} // namespace Com::Pelvanto::Nyra::LevelSystem
