/*
 * Keeps the locks and completions of stories and episodes. Completion travels upwards, from clue
 * levels and mini-games to the episode and from episodes to the story, and each completion opens
 * what comes next. Check applies this to a whole story and creates missing records;
 * CompleteEpisode applies it to one episode during play and relies on those records. Completions,
 * once given, are not taken back.
 */
#include "progression/progress/StoryProgressController.h"

#include "progression/definitions/LevelSystemConstants.h"
#include "progression/progress/MiniGameProgressController.h"

namespace Com::Pelvanto::Nyra::LevelSystem::StoryProgressController {

namespace {

bool IsMainStory(int storyId) {
    return storyId < LevelSystemConstants::AdditionalStoryIdStart;
}

// Goes by the saved records, not the definitions, and is true for a story that has no episodes.
bool IsAllCompleted(const StoryProgress& story) {
    return std::ranges::all_of(story.episodes, [](const auto& entry) { return entry.second.isCompleted; });
}

bool IsAllCompleted(const EpisodeData& data, const EpisodeProgress& episode) {
    // clueLastLevel is the id of the next clue level, so it must be past the target: with a target
    // of 4 it has to be 5.
    return episode.clueLastLevel > data.TargetLevel() && MiniGameProgressController::IsAllCompleted(data, episode);
}

void CompleteStory(AllProgress& progress, const StoriesData& stories, int storyId) {
    progress.stories.At(storyId).isCompleted = true;
    for (const StoryData& data : stories.stories) {
        // Several stories may wait for the same one, so the loop runs through them all. A defined
        // story that has no record yet is passed over.
        if (StoryProgress* next = progress.stories.Find(data.storyId); next && data.conditionStoryId == storyId) {
            next->isLocked = false;
        }
    }
}

void CheckEpisode(const AllProgress& progress, StoryProgress& story, const EpisodeData& data) {
    EpisodeProgress& episode =
        story.episodes.FindOrAdd(data.episodeId, {.episodeId = data.episodeId, .isLocked = true});
    // Check goes through the episodes in the order of the definitions, so an earlier one has
    // already been brought up to date and its completion can open this one in the same pass.
    const EpisodeProgress* previous = story.episodes.Find(data.episodeId - 1);
    if (data.episodeId == 0 || (previous && previous->isCompleted)) {
        episode.isLocked = false;
    }
    // Has to come before the completion below, which reads the statuses that this loop may change.
    for (const MiniGameData& miniGame : data.miniGames) {
        MiniGameProgressController::Check(progress, episode, data, miniGame);
    }
    // The old value is kept, so an episode stays completed when its definition later gains clue
    // levels or mini-games.
    episode.isCompleted = episode.isCompleted || IsAllCompleted(data, episode);
}

} // namespace

// Additional stories have ids from AdditionalStoryIdStart upwards and would otherwise win the
// maximum.
int GetLastStoryId(const AllProgress& progress) {
    int last = 0;
    for (const auto& [storyId, story] : progress.stories) {
        if (IsMainStory(storyId) && !story.isLocked) {
            last = std::max(last, storyId);
        }
    }
    return last;
}

int GetLastEpisodeId(const StoryProgress& story) {
    int last = 0;
    for (const auto& [episodeId, episode] : story.episodes) {
        if (!episode.isLocked) {
            last = std::max(last, episodeId);
        }
    }
    return last;
}

// Counts records, locked ones included, so it depends on Check having run for each story.
int GetNumberOfStories(const AllProgress& progress) {
    return static_cast<int>(
        std::ranges::count_if(progress.stories, [](const auto& entry) { return IsMainStory(entry.first); }));
}

int GetStoryCandy(const StoryProgress& story) {
    int candy = 0;
    for (const auto& [episodeId, episode] : story.episodes) {
        candy += episode.candy;
    }
    return candy;
}

LevelCompletedResult CompleteEpisode(AllProgress& progress, const StoriesData& stories, int storyId, int episodeId) {
    StoryProgress& story = progress.stories.At(storyId);
    EpisodeProgress& episode = story.episodes.At(episodeId);
    // An episode completed earlier gives None, so its completion is reported once.
    if (episode.isCompleted || !IsAllCompleted(stories.Episode(storyId, episodeId), episode)) {
        return LevelCompletedResult::None;
    }
    episode.isCompleted = true;
    // The definitions tell whether a next episode exists; after the last one there is nothing to
    // open.
    if (stories.FindEpisode(storyId, episodeId + 1)) {
        story.episodes.At(episodeId + 1).isLocked = false;
    }
    // A story that was already completed is not reported again, even when an episode added later
    // is finished.
    if (story.isCompleted || !IsAllCompleted(story)) {
        return LevelCompletedResult::Episode;
    }
    CompleteStory(progress, stories, storyId);
    return LevelCompletedResult::Episode | LevelCompletedResult::Story;
}

void Check(AllProgress& progress, const StoryData& data) {
    StoryProgress& story = progress.stories.FindOrAdd(data.storyId, {.storyId = data.storyId, .isLocked = true});
    // Sees the other story as it is now, so completion worked out in this round counts only if
    // that story was checked first.
    const StoryProgress* condition = progress.stories.Find(data.conditionStoryId);
    if (data.conditionStoryId < 0 || (condition && condition->isCompleted)) {
        story.isLocked = false;
    }
    for (const EpisodeData& episode : data.episodes) {
        CheckEpisode(progress, story, episode);
    }
    // Comes last because it depends on the completions that the episodes have just been given.
    story.isCompleted = story.isCompleted || IsAllCompleted(story);
}

} // namespace Com::Pelvanto::Nyra::LevelSystem::StoryProgressController
