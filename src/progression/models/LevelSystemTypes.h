#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Enum.h"

namespace Com::Pelvanto::Nyra::LevelSystem {

enum class LevelType { Story, DailyChallenge, ClueLevel };
NYRA_ENUM(LevelType, Story, DailyChallenge, ClueLevel)

enum class GameType { Hidden, Difference, FindAll, Memory };
NYRA_ENUM(GameType, Hidden, Difference, FindAll, Memory)

enum class DialogType {
    PreStory,
    PostStory,
    PreMiniGame,
    PostMiniGame,
    PostMetaGameObject,
    PreMetaGameLevel,
    PreGame,
    PostMetaGameLevel
};
NYRA_ENUM(DialogType, PreStory, PostStory, PreMiniGame, PostMiniGame, PostMetaGameObject, PreMetaGameLevel, PreGame,
          PostMetaGameLevel)

enum class MiniGameType {
    None = -1,
    MatchObject,
    Puzzle,
    SendAnalysis,
    TurnPage,
    Cleaning = 5,
    FindTwo = 7,
    GlobePoint,
    Click = 11,
    Pinata,
    Organize
};
NYRA_ENUM(MiniGameType, None, MatchObject, Puzzle, SendAnalysis, TurnPage, Cleaning, FindTwo, GlobePoint, Click, Pinata,
          Organize)

enum class MiniGameStatus {
    /// Its secret object has not been found.
    Locked,
    CanPlay,
    Completed,
    /// A timed analysis runs.
    Waiting,
    /// The analysis has finished.
    CanCollect,
    /// Unlocked, but its conditions do not hold.
    CannotPlay,
};
NYRA_ENUM(MiniGameStatus, Locked, CanPlay, Completed, Waiting, CanCollect, CannotPlay)

/// What finishing a level or a mini-game completed. The values combine.
enum class LevelCompletedResult { None = 0, Level = 1, Episode = 2, Story = 4, MiniGame = 8 };

constexpr LevelCompletedResult operator|(LevelCompletedResult left, LevelCompletedResult right) {
    return static_cast<LevelCompletedResult>(static_cast<int>(left) | static_cast<int>(right));
}

constexpr bool HasFlag(LevelCompletedResult result, LevelCompletedResult flag) {
    return (result | flag) == result;
}

} // namespace Com::Pelvanto::Nyra::LevelSystem
