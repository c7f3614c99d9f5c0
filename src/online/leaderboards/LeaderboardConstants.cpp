/*
 * Builds leaderboard ids, which must match the backend's character for character.
 */
#include "online/leaderboards/LeaderboardConstants.h"

namespace Com::Pelvanto::Nyra::SocialServices::LeaderboardConstants {

using LevelSystem::LevelType;

std::string GetLeaderboardId(std::string_view leaderboardId) {
    return std::string(leaderboardId);
}

std::string GetStoryLeaderboardId(const LevelSystem::LevelModel& levelModel) {
    return GetStoryLeaderboardIdNoEnv(levelModel.storyId, levelModel.episodeId, levelModel.levelId,
                                      levelModel.levelType);
}

std::string GetStoryLeaderboardIdNoEnv(int storyId, int episodeId, int levelId, LevelType levelType) {
    // The underscores keep the numbers apart: story 1, episode 12 gives "Story_1_12_", but story
    // 11, episode 2 gives "Story_11_2_". Clue levels use a fixed word instead of their enum name.
    return fmt::format("Story_{}_{}_{}_{}", storyId, episodeId, levelId,
                       levelType == LevelType::ClueLevel ? "Clue" : EnumName(levelType));
}

} // namespace Com::Pelvanto::Nyra::SocialServices::LeaderboardConstants
