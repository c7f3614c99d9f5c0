/*
 * Draws one number of the strip, adding 1 for display, so number 0 reads "1" and numbers outside
 * the range hide the whole view.
 */
#include "progression/storytab/StoryNumberView.h"

#include "platform/scene/Fields.h"
#include "platform/text/Label.h"

namespace Com::Pelvanto::Nyra::StoryScreens {

NYRA_COMPONENT(StoryNumberView)

void StoryNumberView::Describe(Fields& fields) {
    fields.Required("numberText", numberText);
}

void StoryNumberView::SetNumber(int number, int max) const {
    SetActive(number >= 0 && number <= max);
    numberText->SetText(std::to_string(number + 1));
}

} // namespace Com::Pelvanto::Nyra::StoryScreens
