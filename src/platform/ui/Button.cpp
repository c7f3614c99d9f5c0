/*
 * Derives a button's look from three flags: `interactable`, `hovered` and `pressed`. Pointer
 * events set the last two and then pass State to ShowState, which tints the target graphic. Clicks
 * take a separate path: pointer clicks and calls from code meet in Click, which checks that the
 * button may answer before it raises the event.
 */
#include "platform/ui/Button.h"

#include "platform/scene/Fields.h"
#include "platform/ui/CanvasGroup.h"

namespace Platform {

NYRA_COMPONENT(Button)

void Button::Describe(Fields& fields) {
    fields.Optional("onClick", onClick);
    fields.Optional("targetGraphic", targetGraphic);
    fields.Optional("interactable", interactable);
    fields.Optional("pressedTint", pressedTint);
    fields.Optional("disabledTint", disabledTint);
}

void Button::Click() {
    if (IsActiveAndEnabled() && AcceptsClicks()) {
        onClick.Invoke();
    }
}

void Button::SetInteractable(bool value) {
    interactable = value;
    ShowState(State());
}

bool Button::AcceptsClicks() const {
    return interactable && CanvasGroup::AllowInteraction(GetNode());
}

Graphic* Button::TargetGraphic() const {
    return targetGraphic ? targetGraphic.Get() : GetNode().Get<Graphic>();
}

void Button::OnPointerEnter(const PointerEvent& /*pointer*/) {
    hovered = true;
    ShowState(State());
}

void Button::OnPointerExit(const PointerEvent& /*pointer*/) {
    hovered = false;
    ShowState(State());
}

void Button::OnPointerDown(const PointerEvent& /*pointer*/) {
    pressed = true;
    ShowState(State());
}

void Button::OnPointerUp(const PointerEvent& /*pointer*/) {
    pressed = false;
    ShowState(State());
}

void Button::OnPointerClick(const PointerEvent& /*pointer*/) {
    Click();
}

void Button::OnEnable() {
    ShowState(State());
}

void Button::OnDisable() {
    // Forgotten here so that OnEnable does not bring the button back highlighted or pressed.
    hovered = pressed = false;
}

ButtonState Button::State() const {
    // Looks only at the button's own flag: a canvas group that forbids interaction stops clicks
    // but does not give the disabled tint.
    if (!interactable) {
        return ButtonState::Disabled;
    }
    // A press that slides off the button shows as normal, and as pressed again when it slides
    // back, because `pressed` lasts until the pointer is up.
    if (!hovered) {
        return ButtonState::Normal;
    }
    return pressed ? ButtonState::Pressed : ButtonState::Highlighted;
}

void Button::ShowState(ButtonState state) {
    if (Graphic* graphic = TargetGraphic()) {
        graphic->SetTint(TintOf(state));
    }
}

Color Button::TintOf(ButtonState state) const {
    if (state == ButtonState::Disabled) {
        return disabledTint;
    }
    // White serves for both normal and highlighted, so hovering alone changes nothing here.
    return state == ButtonState::Pressed ? pressedTint : Color{1.0F, 1.0F, 1.0F, 1.0F};
}

} // namespace Platform
