/*
 * Shows a numbered card for a locked story, with either an episode thumbnail or a circle, and
 * answers a click with a warning. The warning's text comes from a static method, so that other
 * cards can show the same one.
 */
#include "progression/storytab/LockedView.h"

#include "platform/scene/Fields.h"
#include "platform/text/Label.h"
#include "progression/storytab/CardPicture.h"

namespace Com::Pelvanto::Nyra::StoryScreens {

NYRA_COMPONENT(LockedView)

PopupSystem::WarningProperties LockedView::LockedStoryWarning() {
    return PopupSystem::WarningProperties::Information("lockedStoryWarningTitle", "lockedStoryWarningDescription");
}

void LockedView::Describe(Fields& fields) {
    StoryCard::Describe(fields);
    fields.Required("numberText", numberText);
    fields.Required("picture", picture);
    fields.Action("LockedClick", [this] { OpenWarning(*popupController, LockedStoryWarning()).Forget(); });
}

void LockedView::Inject(Container& services) {
    services.Fill(popupController);
}

void LockedView::Initialize(int index, std::optional<int> storyId) {
    // Indices count from 0 and labels from 1: index 2 reads "3" but still asks for the thumbnail
    // of episode 2.
    numberText->SetText(std::to_string(index + 1));
    if (storyId) {
        picture->Show(*storyId, index);
    } else {
        picture->ShowCircle();
    }
}

} // namespace Com::Pelvanto::Nyra::StoryScreens
