#pragma once

#include "progression/definitions/StoriesData.h"
#include "progression/progress/AllProgress.h"

/// The rules of story and episode records. They change records and write no file.
namespace Com::Pelvanto::Nyra::LevelSystem::StoryProgressController {

/// The latest main story that is open; 0 when none is.
int GetLastStoryId(const AllProgress& progress);
/// The latest episode that is open; 0 when none is.
int GetLastEpisodeId(const StoryProgress& story);
/// Main stories only.
int GetNumberOfStories(const AllProgress& progress);
int GetStoryCandy(const StoryProgress& story);

/// Completes the episode if its clue levels and mini-games are all done, which opens the next one and may complete
/// the story. None when it is not done, or was completed before.
LevelCompletedResult CompleteEpisode(AllProgress& progress, const StoriesData& stories, int storyId, int episodeId);

/// Creates the records that the story lacks, and brings its locks and completions up to date.
void Check(AllProgress& progress, const StoryData& data);

} // namespace Com::Pelvanto::Nyra::LevelSystem::StoryProgressController
