/*
 * Gives access to one answer's picture and text, and registers ButtonClick as a named action,
 * which publishes OnClick.
 */
#include "minigames/matchobject/MatchObjectView.h"

#include "platform/scene/Fields.h"
#include "platform/text/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Com::Pelvanto::MatchObject {

NYRA_COMPONENT(MatchObjectView)

void MatchObjectView::Describe(Fields& fields) {
    // An answer that leaves this out counts as wrong, since the field starts as false.
    fields.Optional("isCorrect", isCorrect);
    fields.Required("button", button);
    fields.Required("image", image);
    fields.Required("text", text);
    fields.Action("ButtonClick", [this] { ButtonClick(); });
}

Image& MatchObjectView::GetImage() const {
    return *image;
}

Label& MatchObjectView::Text() const {
    return *text;
}

void MatchObjectView::SetInteractable(bool interactable) const {
    button->SetInteractable(interactable);
}

} // namespace Com::Pelvanto::MatchObject
