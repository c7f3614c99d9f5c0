/*
 * Animates its node's scale from fromScale to toScale, starting afresh at each Play. PlayLoop
 * starts the same tween and then makes it endless.
 */
#include "ui/animation/BasicScaleTweener.h"

#include "platform/scene/Fields.h"
#include "platform/tween/Tweens.h"

namespace Com::Pelvanto::Nyra::UI::Animation {

NYRA_COMPONENT(BasicScaleTweener)

void BasicScaleTweener::Describe(Fields& fields) {
    BaseTweener::Describe(fields);
    fields.Required("fromScale", fromScale);
    fields.Required("toScale", toScale);
    fields.Optional("animationTime", animationTime);
    fields.Optional("ease", ease);
}

void BasicScaleTweener::Play() {
    // Killed before the scale is set, or the old tween would go on changing the scale alongside
    // the new one.
    StopTween();
    GetNode().SetLocalScale(fromScale);
    tween = Tweens::Scale(GetNode(), toScale, animationTime)
                .SetEase(ease)
                .SetClock(unscaledTime ? Clock::Unscaled : Clock::Scaled)
                .OwnedBy(*this);
}

void BasicScaleTweener::PlayLoop() {
    Play();
    tween.SetLoops(Tween::Forever, loopType);
}

} // namespace Com::Pelvanto::Nyra::UI::Animation
