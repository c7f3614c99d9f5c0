/*
 * Exposes the press and release events to templates, which can attach actions to them without
 * code.
 */
#include "ui/buttons/PressedButton.h"

#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::UI {

NYRA_COMPONENT(PressedButton)

void PressedButton::Describe(Fields& fields) {
    fields.Optional("onDown", onDown);
    fields.Optional("onUp", onUp);
}

} // namespace Com::Pelvanto::Nyra::UI
