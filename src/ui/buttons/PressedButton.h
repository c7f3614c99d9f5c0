#pragma once

#include "core/util/Prelude.h"
#include "platform/scene/ActionEvent.h"
#include "platform/ui/PointerEvent.h"

namespace Com::Pelvanto::Nyra::UI {

/// Reports the press and the lift of a finger, for controls that are held.
class PressedButton final : public Component, public IPressHandler {
public:
    void Describe(Fields& fields) override;

    ActionEvent& OnDown() { return onDown; }
    ActionEvent& OnUp() { return onUp; }

    void OnPointerDown(const PointerEvent& /*pointer*/) override { onDown.Invoke(); }
    void OnPointerUp(const PointerEvent& /*pointer*/) override { onUp.Invoke(); }

private:
    ActionEvent onDown;
    ActionEvent onUp;
};

} // namespace Com::Pelvanto::Nyra::UI
