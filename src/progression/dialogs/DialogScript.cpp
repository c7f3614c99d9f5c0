/*
 * Resolves what a line shows and says, giving an empty string for an entry the dialog lacks.
 */
#include "progression/dialogs/DialogScript.h"

namespace Com::Pelvanto::Nyra::PopupSystem {

namespace {

std::string EntryOf(const std::vector<std::string>& entries, int index) {
    return index < std::ssize(entries) ? entries[index] : std::string();
}

} // namespace

std::string DialogScript::SpeakerTag(int line) const {
    const std::string character = IsLeft(line) ? LeftCharacter(line) : RightCharacter(line);
    // "Arthur.sad" gives "Arthur"; without a dot, the whole name is kept.
    return character.substr(0, character.find('.'));
}

std::string DialogScript::Text(int line, std::string_view languageCode) const {
    for (const std::string_view code : {languageCode, std::string_view("en")}) {
        if (const std::vector<std::string>* lines = dialog.localizedTexts.Find(std::string(code))) {
            // The first language found decides: if its list is too short, the line is empty rather
            // than English.
            return EntryOf(*lines, line);
        }
    }
    return {};
}

std::string DialogScript::CharacterOf(const std::vector<std::string>& side, int line) {
    // A single entry stands there for the whole dialog; a longer list is read line by line.
    return EntryOf(side, side.size() == 1 ? 0 : line);
}

} // namespace Com::Pelvanto::Nyra::PopupSystem
