#pragma once

#include "progression/definitions/MiniGameProps.h"
#include "progression/progress/StoryProgress.h"

#include <variant>

namespace Com::Pelvanto::Nyra::LevelSystem {

/// One setting of a mini-game. Asking for another kind than it holds throws.
struct MiniGamePropertyModel {
    std::string key;
    std::variant<int, float, std::string> value;

    int IntValue() const { return std::get<int>(value); }
    float FloatValue() const { return std::get<float>(value); }
    const std::string& StringValue() const { return std::get<std::string>(value); }
};

/// A mini-game as it stood when it was asked for. SaveMiniGame stores its status and its values.
struct MiniGameModel : MiniGameProgress {
    int storyId = 0;
    int episodeId = 0;
    MiniGameType miniGameType = MiniGameType::None;
    std::string secretObject;
    std::vector<MiniGamePropertyModel> properties;

    /// Null when the mini-game has no such property.
    const MiniGamePropertyModel* FindProperty(std::string_view key) const;
    /// Whether the saved value under `key` says true.
    bool IsSet(std::string_view key) const;
    /// Its secret object was found, and the player has not been shown that yet.
    bool IsJustUnlocked() const { return IsSet(MiniGameProps::JustUnlocked); }
};

} // namespace Com::Pelvanto::Nyra::LevelSystem
