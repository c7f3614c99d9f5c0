/*
 * Gives the tweened animators their timing: opening and closing each pass a step method, a
 * duration and an ease to one routine, which feeds the step its progress.
 */
#include "ui/popups/animators/TweenPopupAnimator.h"

#include "platform/async/Wait.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Tweens.h"

namespace Com::Pelvanto::Nyra::PopupSystem {

void TweenPopupAnimator::Describe(Fields& fields) {
    fields.Optional("openAnimationTime", openAnimationTime);
    fields.Optional("closeAnimationTime", closeAnimationTime);
    fields.Optional("openEase", openEase);
    fields.Optional("closeEase", closeEase);
}

Task<> TweenPopupAnimator::PlayOpen(Revizidur::PopupSystem::IPopup& /*popup*/) {
    return Play(&TweenPopupAnimator::ShowOpening, openAnimationTime, openEase);
}

Task<> TweenPopupAnimator::PlayClose(Revizidur::PopupSystem::IPopup& /*popup*/) {
    return Play(&TweenPopupAnimator::ShowClosing, closeAnimationTime, closeEase);
}

Task<> TweenPopupAnimator::Play(void (TweenPopupAnimator::*show)(float), float seconds, Curve ease) {
    // A popup can be closed while it is still opening.
    Tweens::Kill(*this);
    (this->*show)(seconds > 0 ? 0 : 1);
    // The starting state is set before this wait, so it already stands when the tween begins.
    co_await Yield(Phase::LastPostLateUpdate);
    // A time of zero or less has shown progress 1 above and needs no tween.
    if (seconds > 0) {
        // The tween belongs to *this, which is how the Kill in a later call finds it.
        co_await Tweens::Number(*this, 0, 1, seconds, std::bind_front(show, this)).SetEase(ease).Unscaled();
    }
}

} // namespace Com::Pelvanto::Nyra::PopupSystem
