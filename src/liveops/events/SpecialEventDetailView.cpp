/*
 * Moves and fades an event card between its poster and the episode's details. The poster state is
 * x 0 with generalGroup visible, and the open state is x -490 with detailsGroup visible. ResetView
 * sets the poster state at once, while the animations reach either state over AnimationTime.
 */
#include "liveops/events/SpecialEventDetailView.h"

#include "content/language/LanguageBase.h"
#include "core/util/ProjectConstants.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"

namespace Com::Pelvanto::Nyra::Popup::SpecialEventPopup {

namespace {

constexpr float OpenX = -490;
constexpr float CloseMoveDelay = 0.1F;
constexpr float ShortDescriptionHeight = 295;
constexpr float FullDescriptionHeight = 490;

} // namespace

NYRA_COMPONENT(SpecialEventDetailView)

void SpecialEventDetailView::Describe(Fields& fields) {
    EpisodeDetailedView::Describe(fields);
    fields.Required("detailsGroup", detailsGroup);
    fields.Required("generalGroup", generalGroup);
    fields.Required("eventDescriptionText", eventDescriptionText);
}

void SpecialEventDetailView::ResetView() {
    detailsGroup->SetAlpha(0);
    // A group at alpha 0 can still catch clicks, so raycasts are switched together with
    // visibility.
    detailsGroup->SetBlocksRaycasts(false);
    generalGroup->SetAlpha(1);
    generalGroup->SetBlocksRaycasts(true);
    GetNode().SetAnchoredX(0);
}

Task<> SpecialEventDetailView::OpenMoveAnimation() {
    return Tweens::AnchorMoveX(GetNode(), OpenX, AnimationTime).AsTask();
}

Task<> SpecialEventDetailView::CloseMoveAnimation() {
    return Tweens::AnchorMoveX(GetNode(), 0, AnimationTime).SetDelay(CloseMoveDelay).AsTask();
}

void SpecialEventDetailView::SetTitle(int storyId, int episodeId) {
    const std::string prefix = Util::Constants::ProjectConstants::StoryEpisodePrefixCapital(storyId, episodeId);
    titleText->SetTag(prefix);
    // The same prefix serves both texts, so an event's description needs an entry of its own,
    // ending in _SpecialEvent.
    eventDescriptionText->SetTag(prefix + "_SpecialEvent");
}

void SpecialEventDetailView::SetDescriptionSize(bool padding) {
    Node& description = descriptionText->GetNode();
    // Keeps the width and changes the height alone: 295 with padding, 490 without.
    description.SetSize({description.Size().x, padding ? ShortDescriptionHeight : FullDescriptionHeight});
}

Task<> SpecialEventDetailView::CrossFade(CanvasGroup& from, CanvasGroup& to) {
    // Clicks change over before the fade begins, so the group on its way out cannot take one.
    from.SetBlocksRaycasts(false);
    to.SetBlocksRaycasts(true);
    Tweens::Fade(from, 0, AnimationTime);
    // Awaiting this fade covers both, as they start together and last equally long.
    return Tweens::Fade(to, 1, AnimationTime).AsTask();
}

} // namespace Com::Pelvanto::Nyra::Popup::SpecialEventPopup
