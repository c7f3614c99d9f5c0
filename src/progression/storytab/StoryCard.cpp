/*
 * Binds the fade animator that story cards share; derived cards call this Describe before binding
 * their own fields.
 */
#include "progression/storytab/StoryCard.h"

#include "platform/scene/Fields.h"
#include "ui/animation/PanelFadeAnimator.h"

namespace Com::Pelvanto::Nyra::StoryScreens {

void StoryCard::Describe(Fields& fields) {
    fields.Required("panelFadeAnimator", panelFadeAnimator);
}

} // namespace Com::Pelvanto::Nyra::StoryScreens
