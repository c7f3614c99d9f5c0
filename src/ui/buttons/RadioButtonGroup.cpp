/*
 * Holds the selected index and makes the buttons agree with it. The public setters all end in
 * SetActiveButton, which alone changes the index; they differ in whether they skip a held
 * selection and whether they publish.
 */
#include "ui/buttons/RadioButtonGroup.h"

#include "platform/scene/Fields.h"
#include "ui/buttons/RadioButton.h"

namespace Com::Pelvanto::Nyra::UI {

NYRA_COMPONENT(RadioButtonGroup)

void RadioButtonGroup::Describe(Fields& fields) {
    fields.Optional("mustSelect", mustSelect);
    fields.Required("buttons", buttons);
    fields.Optional("selectedIndex", selectedIndex);
}

void RadioButtonGroup::CheckAndSetIndex(int index) {
    if (!IsHeld(index)) {
        SetIndexAndForceNotify(index);
    }
}

void RadioButtonGroup::SetIndex(int index) {
    SetActiveButton(index);
}

void RadioButtonGroup::SetIndexWithoutNotify(int index) {
    if (!IsHeld(index)) {
        SetIndex(index);
    }
}

void RadioButtonGroup::SetIndexAndForceNotify(int index) {
    SetIndex(index);
    // Publishes the resulting index, not the argument: choosing the selected button may have ended
    // in NoSelection.
    onValueChanged.Publish(SelectedIndex());
}

void RadioButtonGroup::SetActiveButton(int index) {
    // With 2 selected, choosing 2 gives -1 and choosing 1 gives 1. Under `mustSelect` the -1 is
    // refused below, and 2 stays.
    const int newIndex = index == selectedIndex ? NoSelection : index;
    if (mustSelect && newIndex < 0) {
        return;
    }
    selectedIndex = newIndex;
    // Clears all the buttons before turning one on, so no two are on at the same time.
    for (const auto& button : buttons) {
        button->SetIsOn(false);
    }
    if (newIndex >= 0) {
        buttons.at(newIndex)->SetIsOn(true);
    }
}

} // namespace Com::Pelvanto::Nyra::UI
