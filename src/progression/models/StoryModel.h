#pragma once

#include "progression/progress/StoryProgress.h"

namespace Com::Pelvanto::Nyra::LevelSystem {

/// A story as it stood when it was asked for. Changing a model changes nothing saved.
struct StoryModel {
    int storyId = 0;
    int conditionStoryId = -1;
    bool isCompleted = false;
    bool isLocked = false;
    int numberOfEpisodes = 0;
    int candy = 0;
    int targetCandy = 0;
    Util::OrderedMap<int, EpisodeProgress> episodes;
};

} // namespace Com::Pelvanto::Nyra::LevelSystem
