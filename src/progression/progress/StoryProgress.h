#pragma once

#include "core/util/OrderedMap.h"
#include "economy/currency/CurrencyType.h"
#include "progression/models/LevelSystemTypes.h"

#include <optional>
#include <string>
#include <vector>

namespace Revizidur::JsonHelper {
class JsonMembers;
}

namespace Com::Pelvanto::Nyra::LevelSystem {

/// What is saved of one mini-game.
struct MiniGameProgress {
    int miniGameId = 0;
    MiniGameStatus miniGameStatus = MiniGameStatus::Locked;
    /// The mini-game's own values, under the keys of MiniGameProps.
    Util::OrderedMap<std::string, std::string> gameProgress;

    void DescribeJson(Revizidur::JsonHelper::JsonMembers& members);
};

/// What is saved of one episode.
struct EpisodeProgress {
    int episodeId = 0;
    /// Story levels completed, and so the id of the next. Negative in some migrated files.
    int lastLevel = 0;
    /// Clue levels completed, and so the id of the next. One too many in some migrated files.
    int clueLastLevel = 0;
    /// What candy was called in files of version 1.
    int stars = 0;
    int candy = 0;
    bool isCompleted = false;
    bool isLocked = false;
    Util::OrderedMap<int, MiniGameProgress> miniGames;
    Util::OrderedMap<int, int> levelPlayCount;
    /// Oldest first.
    std::vector<int> lastPlayedLevels;
    /// The totals that this episode's levels have handed out; absent until the first.
    std::optional<Util::OrderedMap<Economy::CurrencyType, float>> givenRewards;

    bool IsMiniGameCompleted(int miniGameId) const;

    void DescribeJson(Revizidur::JsonHelper::JsonMembers& members);
};

/// What is saved of one story.
struct StoryProgress {
    int storyId = 0;
    bool isCompleted = false;
    bool isLocked = false;
    Util::OrderedMap<int, EpisodeProgress> episodes;

    void DescribeJson(Revizidur::JsonHelper::JsonMembers& members);
};

} // namespace Com::Pelvanto::Nyra::LevelSystem
