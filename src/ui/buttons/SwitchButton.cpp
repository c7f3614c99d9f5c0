/*
 * Adds an on/off value to StateButton, with a second set of looks for off. A click goes through
 * SetIsOn, which updates the picture and then publishes. With a `stateType`, the picture comes
 * from the current state in the set that matches the value; without one, it comes from the single
 * on and off sprites or nodes.
 */
#include "ui/buttons/SwitchButton.h"

#include "platform/assets/AssetFields.h"

namespace Com::Pelvanto::Nyra::UI {

NYRA_COMPONENT(SwitchButton)

void SwitchButton::Describe(Fields& fields) {
    StateButton::Describe(fields);
    fields.Optional("switchType", switchType);
    fields.Optional("isOn", isOn);
    fields.Optional("onSprite", onSprite);
    fields.Optional("offSprite", offSprite);
    fields.Optional("onObject", onObject);
    fields.Optional("offObject", offObject);
    offLooks.Describe(
        fields,
        {"normalSpriteOff", "highlightedSpriteOff", "pressedSpriteOff", "selectedSpriteOff", "disabledSpriteOff"},
        {"normalObjectOff", "highlightedObjectOff", "pressedObjectOff", "selectedObjectOff", "disabledObjectOff"});
}

void SwitchButton::SetIsOnWithoutNotify(bool value) {
    // Stores the value and compares the old one in one step: setting true over true returns here
    // and redraws nothing.
    if (std::exchange(isOn, value) == value) {
        return;
    }
    // With a `switchType` of None, the flip redraws nothing itself; the next ShowState picks the
    // matching set.
    if (switchType == ChangeableButtonType::SceneObject) {
        SetSwitchSceneObject();
    } else if (switchType == ChangeableButtonType::Sprite) {
        SetSwitchImage();
    }
}

void SwitchButton::SetIsOn(bool value) {
    if (value != isOn) {
        SetIsOnWithoutNotify(value);
        onValueChanged.Publish(value);
    }
}

void SwitchButton::OnPointerClick(const PointerEvent& pointer) {
    // Flips before the base click, so whatever that click runs already reads the new value.
    SetIsOn(!isOn);
    Button::OnPointerClick(pointer);
}

void SwitchButton::SetSwitchImage() {
    if (stateType != ChangeableButtonType::None) {
        // Redraws the present state from the other set, so a button switched off while highlighted
        // gets the highlighted off look.
        ShowState(State());
        return;
    }
    ShowSprite(isOn ? onSprite : offSprite);
}

void SwitchButton::SetSwitchSceneObject() {
    if (stateType != ChangeableButtonType::None) {
        ShowState(State());
        return;
    }
    if (onObject) {
        onObject->SetActive(isOn);
    }
    if (offObject) {
        offObject->SetActive(!isOn);
    }
}

void SwitchButton::SetStateImage(ButtonState state) {
    ShowSprite(CurrentLooks().sprites[std::to_underlying(state)]);
}

void SwitchButton::SetStateSceneObject(ButtonState state) {
    // Both sets are hidden, because after a flip the node still showing belongs to the other set.
    offLooks.HideObjects();
    looks.HideObjects();
    CurrentLooks().ShowObject(state);
}

} // namespace Com::Pelvanto::Nyra::UI
