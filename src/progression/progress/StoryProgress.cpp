/*
 * Pairs the fields of story, episode and mini-game records with their names in the progress file,
 * and answers whether a mini-game is completed. That answer serves both the conditions of other
 * content and the completion of the episode itself.
 */
#include "progression/progress/StoryProgress.h"

#include "core/util/JsonExtensions.h"

namespace Com::Pelvanto::Nyra::LevelSystem {

using Revizidur::JsonHelper::JsonMembers;

void MiniGameProgress::DescribeJson(JsonMembers& members) {
    members("MiniGameId", miniGameId);
    members("MiniGameStatus", miniGameStatus);
    members("GameProgress", gameProgress);
}

// A mini-game without a record is not completed, and neither is one at CanCollect: only the final
// status counts.
bool EpisodeProgress::IsMiniGameCompleted(int miniGameId) const {
    const MiniGameProgress* miniGame = miniGames.Find(miniGameId);
    return miniGame != nullptr && miniGame->miniGameStatus == MiniGameStatus::Completed;
}

void EpisodeProgress::DescribeJson(JsonMembers& members) {
    members("EpisodeId", episodeId);
    members("LastLevel", lastLevel);
    members("ClueLastLevel", clueLastLevel);
    // Stars keeps its own name beside Candy, so the value in a version 1 file can still be read.
    members("Stars", stars);
    members("Candy", candy);
    members("IsCompleted", isCompleted);
    members("IsLocked", isLocked);
    members("MiniGames", miniGames);
    members("LevelPlayCount", levelPlayCount);
    members("LastPlayedLevels", lastPlayedLevels);
    members("GivenRewards", givenRewards);
}

void StoryProgress::DescribeJson(JsonMembers& members) {
    members("StoryId", storyId);
    members("IsCompleted", isCompleted);
    members("IsLocked", isLocked);
    members("Episodes", episodes);
}

} // namespace Com::Pelvanto::Nyra::LevelSystem
