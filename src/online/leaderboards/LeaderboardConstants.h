#pragma once

#include "progression/models/LevelModel.h"

/// The ids of the game's leaderboards.
namespace Com::Pelvanto::Nyra::SocialServices::LeaderboardConstants {

/// Every configured id passes through here, so that this is the one place where an environment could be added.
std::string GetLeaderboardId(std::string_view leaderboardId);

std::string GetStoryLeaderboardId(const LevelSystem::LevelModel& levelModel);

/// As in "Story_1_3_2_Clue".
std::string GetStoryLeaderboardIdNoEnv(int storyId, int episodeId, int levelId, LevelSystem::LevelType levelType);

} // namespace Com::Pelvanto::Nyra::SocialServices::LeaderboardConstants
