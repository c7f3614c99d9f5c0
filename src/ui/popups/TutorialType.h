/*
 * Defines the values that choose a tutorial script, and hands their names to NYRA_ENUM.
 */
#pragma once

#include "platform/async/Enum.h"

namespace Com::Pelvanto::Nyra::PopupSystem {

/// Which script the tutorial overlay runs.
enum class TutorialType {
    // Values count up from 0 in this order, so Organize is 17, and inserting one shifts those
    // after it.
    HiddenObject,
    MetaGame,
    Clue,
    Hint,
    Difference,
    SpeedUp,
    Box,
    ObjectImage,
    DisableObjectName,
    DoubleGain,
    DailyChallenge,
    ClickMiniGame,
    MatchObjectMiniGame,
    TurnPageMiniGame,
    CleaningMiniGame,
    FindTwoMiniGame,
    GlobePointMiniGame,
    Organize
};
// Repeats the enumerators by hand; a new one has to be added in both lists.
NYRA_ENUM(TutorialType, HiddenObject, MetaGame, Clue, Hint, Difference, SpeedUp, Box, ObjectImage, DisableObjectName,
          DoubleGain, DailyChallenge, ClickMiniGame, MatchObjectMiniGame, TurnPageMiniGame, CleaningMiniGame,
          FindTwoMiniGame, GlobePointMiniGame, Organize)

} // namespace Com::Pelvanto::Nyra::PopupSystem
