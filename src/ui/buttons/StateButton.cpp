/*
 * Adds a look for each button state on top of the platform button's own. A state change arrives in
 * ShowState, which may run the default look and then picks the sprite or the node way by
 * `stateType`. Those two steps are virtual, so a subclass can choose from another set of looks and
 * still use the helpers here.
 */
#include "ui/buttons/StateButton.h"

#include "core/util/PelvantoLogger.h"
#include "platform/assets/AssetFields.h"
#include "platform/ui/Image.h"

namespace Com::Pelvanto::Nyra::UI {

NYRA_COMPONENT(StateButton)

void StateButton::Looks::Describe(Fields& fields, const Names& spriteNames, const Names& objectNames) {
    // The names and the looks share one index, so both lists must follow the numeric order of
    // `ButtonState`.
    for (size_t state = 0; state < StateCount; ++state) {
        fields.Optional(spriteNames[state], sprites[state]);
        fields.Optional(objectNames[state], objects[state]);
    }
}

void StateButton::Looks::HideObjects() const {
    for (const auto& object : objects) {
        if (object) {
            object->SetActive(false);
        }
    }
}

void StateButton::Looks::ShowObject(ButtonState state) const {
    // A state without a node shows nothing, since ShowState's node path has hidden the others by
    // then.
    if (const auto& object = objects[std::to_underlying(state)]) {
        object->SetActive(true);
    }
}

void StateButton::Describe(Fields& fields) {
    Button::Describe(fields);
    fields.Optional("disableDefaultButtonStates", disableDefaultButtonStates);
    fields.Optional("stateType", stateType);
    // Normal, highlighted, pressed, selected, disabled: moving a name would load its look into
    // another state's slot.
    looks.Describe(fields, {"normalSprite", "highlightedSprite", "pressedSprite", "selectedSprite", "disabledSprite"},
                   {"normalObject", "highlightedObject", "pressedObject", "selectedObject", "disabledObject"});
}

void StateButton::ShowState(ButtonState state) {
    // The flag drops only the platform's look; the sprite or node below is still applied.
    if (!disableDefaultButtonStates) {
        Button::ShowState(state);
    }
    if (stateType == ChangeableButtonType::Sprite) {
        SetStateImage(state);
    } else if (stateType == ChangeableButtonType::SceneObject) {
        SetStateSceneObject(state);
    }
}

void StateButton::SetStateImage(ButtonState state) {
    ShowSprite(looks.sprites[std::to_underlying(state)]);
}

void StateButton::SetStateSceneObject(ButtonState state) {
    // Hiding comes first, so that a node used for several states ends up active.
    looks.HideObjects();
    looks.ShowObject(state);
}

void StateButton::ShowSprite(const SpritePtr& sprite) const {
    // The cast gives null both for a missing graphic and for one of another type, so the missing
    // one is tested first to log the right warning.
    auto* image = dynamic_cast<Image*>(TargetGraphic());
    if (!TargetGraphic()) {
        PelvantoLogger::LogWarning("No Target Graphic: " + GetNode().Name());
    } else if (!image) {
        PelvantoLogger::LogWarning("Target Graphic is not Image, change Target Graphic or Type: " + GetNode().Name());
    } else if (sprite) {
        image->SetSprite(sprite);
    }
}

} // namespace Com::Pelvanto::Nyra::UI
