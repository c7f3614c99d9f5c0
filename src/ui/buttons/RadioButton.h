#pragma once

#include "ui/buttons/SwitchButton.h"

namespace Com::Pelvanto::Nyra::UI {

class RadioButtonGroup;

/// A switch whose value its group decides. Its index in the group is its place among its siblings.
class RadioButton : public SwitchButton {
public:
    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEvent& pointer) override;

private:
    /// Left out, the nearest group above.
    Ref<RadioButtonGroup> radioButtonGroup;
};

} // namespace Com::Pelvanto::Nyra::UI
