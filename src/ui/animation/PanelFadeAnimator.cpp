/*
 * Changes a panel's opacity and height together, either in a short tween or at once. FadeIn and
 * FadeOut both go through FadeTo and differ in when they switch the particles: on after the panel
 * has arrived, off before it starts to leave.
 */
#include "ui/animation/PanelFadeAnimator.h"

#include "platform/scene/Fields.h"
#include "platform/tween/Tweens.h"
#include "ui/layout/Visibility.h"

namespace Com::Pelvanto::Nyra::UI::Animation {

NYRA_COMPONENT(PanelFadeAnimator)

void PanelFadeAnimator::Describe(Fields& fields) {
    fields.Required("canvasGroup", canvasGroup);
    fields.Required("targetTransform", targetTransform);
    fields.Optional("upPosition", upPosition);
    fields.Optional("downPosition", downPosition);
    fields.Optional("particles", particles);
}

void PanelFadeAnimator::SetDefault() {
    Show(0, upPosition);
    ShowParticles(false);
}

Task<> PanelFadeAnimator::FadeIn(bool immediately) {
    co_await FadeTo(1, downPosition, immediately);
    ShowParticles(true);
}

Task<> PanelFadeAnimator::FadeOut(bool immediately) {
    ShowParticles(false);
    // Not a coroutine itself, so the particles go off at the call, even before the returned task
    // is awaited.
    return FadeTo(0, upPosition, immediately);
}

Task<> PanelFadeAnimator::FadeTo(float alpha, float y, bool immediately) {
    if (immediately || !RectTransformExtensions::IsVisible(GetNode(), uiCamera.Get())) {
        Show(alpha, y);
        co_return;
    }
    // Runs on unscaled time, so the panel still moves while game time is slowed or stopped.
    co_await Sequence(*this)
        .Append(Tweens::Fade(*canvasGroup, alpha, TweenTime))
        .Join(Tweens::AnchorMoveY(*targetTransform, y, TweenTime))
        .Unscaled();
}

void PanelFadeAnimator::Show(float alpha, float y) {
    canvasGroup->SetAlpha(alpha);
    targetTransform->SetAnchoredY(y);
}

void PanelFadeAnimator::ShowParticles(bool show) const {
    for (const auto& particle : particles) {
        particle->SetActive(show);
    }
}

} // namespace Com::Pelvanto::Nyra::UI::Animation
