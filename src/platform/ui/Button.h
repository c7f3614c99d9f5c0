#pragma once

#include "platform/math/Color.h"
#include "platform/render/Graphic.h"
#include "platform/scene/ActionEvent.h"
#include "platform/ui/PointerEvent.h"

namespace Platform {

enum class ButtonState { Normal, Highlighted, Pressed, Selected, Disabled };

/// Raises `OnClick` when tapped, and shows its state by tinting its target graphic.
class Button : public Component, public IPressHandler {
public:
    void Describe(Fields& fields) override;

    ActionEvent& OnClick() { return onClick; }
    /// Raises `OnClick` as a tap would: only while the button is active and interactable.
    void Click();

    void SetInteractable(bool value);
    /// Interactable itself, and in no canvas group that is not.
    bool AcceptsClicks() const;
    /// The template's `targetGraphic`, else the graphic of the button's own node, else none.
    Graphic* TargetGraphic() const;

    void OnPointerEnter(const PointerEvent& /*pointer*/) override;
    void OnPointerExit(const PointerEvent& /*pointer*/) override;
    void OnPointerDown(const PointerEvent& /*pointer*/) override;
    void OnPointerUp(const PointerEvent& /*pointer*/) override;
    void OnPointerClick(const PointerEvent& /*pointer*/) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    ButtonState State() const;
    /// Called whenever the state may have changed.
    virtual void ShowState(ButtonState state);

private:
    Color TintOf(ButtonState state) const;

    ActionEvent onClick;
    Ref<Graphic> targetGraphic;
    bool interactable = true;
    Color pressedTint{0.78F, 0.78F, 0.78F, 1.0F};
    Color disabledTint{0.55F, 0.55F, 0.55F, 1.0F};
    bool hovered = false;
    bool pressed = false;
};

} // namespace Platform
