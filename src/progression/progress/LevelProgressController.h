#pragma once

#include "progression/definitions/EpisodeData.h"
#include "progression/progress/StoryProgress.h"

/// The level counters of an episode's record.
namespace Com::Pelvanto::Nyra::LevelSystem::LevelProgressController {

void IncrementLevel(EpisodeProgress& episode, const EpisodeData& data, int levelId);
void ClueIncrementLevel(EpisodeProgress& episode, const EpisodeData& data);

/// The next unplayed story level. After the last, a replay is drawn: the least played are the likeliest, and the
/// latest three are avoided.
int GetLastLevelId(const EpisodeProgress& episode, const EpisodeData& data);

} // namespace Com::Pelvanto::Nyra::LevelSystem::LevelProgressController
