#pragma once

#include "progression/models/DialogModel.h"

namespace Com::Pelvanto::Nyra::PopupSystem {

/// Reads a dialog line by line. Whatever its definition lacks comes back empty.
class DialogScript {
public:
    DialogScript() = default;
    explicit DialogScript(LevelSystem::DialogModel dialog) : dialog(std::move(dialog)) {}

    const LevelSystem::DialogModel& Model() const { return dialog; }

    /// Whether the left side speaks that line; the sides take turns.
    bool IsLeft(int line) const { return dialog.isLeftStarting == (line % 2 == 0); }
    /// The sprites that stand on each side during that line, such as "Arthur.sad".
    std::string LeftCharacter(int line) const { return CharacterOf(dialog.leftCharacter, line); }
    std::string RightCharacter(int line) const { return CharacterOf(dialog.rightCharacter, line); }
    /// The tag of the speaker's name, such as "Arthur".
    std::string SpeakerTag(int line) const;
    /// In English when the dialog is not written in that language.
    std::string Text(int line, std::string_view languageCode) const;

private:
    static std::string CharacterOf(const std::vector<std::string>& side, int line);

    LevelSystem::DialogModel dialog;
};

} // namespace Com::Pelvanto::Nyra::PopupSystem
