/*
 * Declares a tweener that keeps its running tween in a field, so that StopTween, which the base
 * class calls on disabling, can kill what Play started.
 */
#pragma once

#include "platform/tween/Curve.h"
#include "ui/animation/BaseTweener.h"

namespace Com::Pelvanto::Nyra::UI::Animation {

/// Pulses the scale of its node.
class BasicScaleTweener : public BaseTweener {
public:
    void Describe(Fields& fields) override;

    void Play() override;
    void PlayLoop() override;
    void StopTween() override { tween.Kill(); }

private:
    float fromScale = 0;
    float toScale = 0;
    float animationTime = 0.5F;
    Curve ease{{0, 0}, {1, 1}};
    Tween tween;
};

} // namespace Com::Pelvanto::Nyra::UI::Animation
