#pragma once

#include "ui/buttons/StateButton.h"

namespace Com::Pelvanto::Nyra::UI {

/// A button whose value flips at every click. Its template must show the initial value.
class SwitchButton : public StateButton {
public:
    void Describe(Fields& fields) override;

    bool IsOn() const { return isOn; }
    virtual void SetIsOnWithoutNotify(bool value);
    virtual void SetIsOn(bool value);
    const Subject<bool>& OnValueChanged() const { return onValueChanged; }

    /// Flips the value even when the button is not interactable.
    void OnPointerClick(const PointerEvent& pointer) override;

protected:
    virtual void SetSwitchImage();
    virtual void SetSwitchSceneObject();
    void SetStateImage(ButtonState state) override;
    void SetStateSceneObject(ButtonState state) override;

private:
    const Looks& CurrentLooks() const { return isOn ? looks : offLooks; }

    ChangeableButtonType switchType = ChangeableButtonType::None;
    bool isOn = false;
    SpritePtr onSprite;
    SpritePtr offSprite;
    Ref<Node> onObject;
    Ref<Node> offObject;
    Looks offLooks;
    Subject<bool> onValueChanged;
};

} // namespace Com::Pelvanto::Nyra::UI
