#pragma once

#include "progression/definitions/LevelData.h"

namespace Com::Pelvanto::Nyra::LevelSystem {

enum class ValueType { Int, Float, String };
NYRA_ENUM(ValueType, Int, Float, String)

/// One setting of a mini-game, under a key of MiniGameProps.
struct MiniGamePropertyData {
    std::string key;
    ValueType valueType = ValueType::Int;
    std::string value;

    void Describe(Fields& fields);
};

/// The definition of a clue mini-game.
struct MiniGameData {
    int miniGameId = 0;
    MiniGameType miniGameType = MiniGameType::None;
    /// Finding this in a clue level unlocks the mini-game.
    std::string secretObject;
    std::vector<DialogPair> dialogs;
    std::vector<MiniGamePropertyData> properties;
    std::vector<ConditionData> conditionData;
    std::string conditionReason;

    void Describe(Fields& fields);
};

} // namespace Com::Pelvanto::Nyra::LevelSystem
