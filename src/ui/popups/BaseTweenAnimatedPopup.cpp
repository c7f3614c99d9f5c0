/*
 * Gives a popup its open and close animations by passing it to an animator and returning the
 * animator's task for the caller to wait on.
 */
#include "ui/popups/BaseTweenAnimatedPopup.h"

#include "platform/scene/Fields.h"
#include "ui/popups/animators/BasePopupAnimator.h"

namespace Com::Pelvanto::Nyra::PopupSystem {

NYRA_COMPONENT(BaseTweenAnimatedPopup)

void BaseTweenAnimatedPopup::Describe(Fields& fields) {
    BasePopupExtended::Describe(fields);
    fields.Optional("basePopupAnimator", basePopupAnimator);
}

Task<> BaseTweenAnimatedPopup::PlayOpenAnimation() {
    return GetAnimator().PlayOpen(*this);
}

Task<> BaseTweenAnimatedPopup::PlayCloseAnimation() {
    return GetAnimator().PlayClose(*this);
}

BasePopupAnimator& BaseTweenAnimatedPopup::GetAnimator() const {
    // An animator on the node is required only when the template names none.
    return basePopupAnimator ? *basePopupAnimator : GetNode().Require<BasePopupAnimator>();
}

} // namespace Com::Pelvanto::Nyra::PopupSystem
