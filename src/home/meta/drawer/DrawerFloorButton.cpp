/*
 * Passes a tag with its values to several texts, and the interactable state to a radio button.
 */
#include "home/meta/drawer/DrawerFloorButton.h"

#include "content/language/LanguageBase.h"
#include "platform/scene/Fields.h"
#include "ui/buttons/RadioButton.h"

namespace Com::Pelvanto::Nyra::MetaGame {

NYRA_COMPONENT(DrawerFloorButton)

void DrawerFloorButton::Describe(Fields& fields) {
    fields.Required("texts", texts);
    fields.Required("radioButton", radioButton);
}

void DrawerFloorButton::SetTag(const std::vector<std::string>& tagAndValues) const {
    for (const auto& text : texts) {
        // With {"floor", "2"}, the tag is "floor" and its one value "2". The list must hold at
        // least the tag, as front() needs an element.
        text->SetTagAndValues(tagAndValues.front(), {tagAndValues.begin() + 1, tagAndValues.end()});
    }
}

void DrawerFloorButton::SetInteractable(bool value) const {
    radioButton->SetInteractable(value);
}

} // namespace Com::Pelvanto::Nyra::MetaGame
