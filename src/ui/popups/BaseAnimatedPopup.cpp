/*
 * Plays an animator state by name and completes once the animator has left it.
 */
#include "ui/popups/BaseAnimatedPopup.h"

#include "platform/async/Wait.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Animator.h"

namespace Revizidur::PopupSystem {

NYRA_COMPONENT(BaseAnimatedPopup)

void BaseAnimatedPopup::Describe(Fields& fields) {
    BasePopup::Describe(fields);
    fields.Optional("animator", animator);
}

Task<> BaseAnimatedPopup::PlayState(std::string name) {
    if (animator && animator->HasState(name)) {
        animator->Play(name);
        // The animator is tested again each time, so the wait also ends if it is destroyed or
        // disabled midway.
        co_await WaitWhile(
            [&] { return animator && animator->IsActiveAndEnabled() && animator->CurrentState() == name; });
    }
}

} // namespace Revizidur::PopupSystem
