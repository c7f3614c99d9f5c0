/*
 * Runs a click as a switch would, then undoes the flip and hands the decision to the group, which
 * sets the final value through SetIsOn.
 */
#include "ui/buttons/RadioButton.h"

#include "platform/scene/Fields.h"
#include "ui/buttons/RadioButtonGroup.h"

namespace Com::Pelvanto::Nyra::UI {

NYRA_COMPONENT(RadioButton)

void RadioButton::Describe(Fields& fields) {
    SwitchButton::Describe(fields);
    fields.Optional("radioButtonGroup", radioButtonGroup);
}

void RadioButton::OnPointerClick(const PointerEvent& pointer) {
    // Needed here because the base click flips the value even on a button that isn't interactable.
    if (!AcceptsClicks()) {
        return;
    }
    const bool wasOn = IsOn();
    SwitchButton::OnPointerClick(pointer);
    // The group turns its buttons on and off itself, so the flip made by the base click must not
    // remain.
    SetIsOn(wasOn);
    const Ref<RadioButtonGroup> group = radioButtonGroup ? radioButtonGroup : GetNode().GetInParent<RadioButtonGroup>();
    group->CheckAndSetIndex(GetNode().SiblingIndex());
}

} // namespace Com::Pelvanto::Nyra::UI
