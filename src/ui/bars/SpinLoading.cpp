/*
 * Runs two endless tween sequences side by side, one for the image's fill and one for its node's
 * rotation. Both start whenever the component is enabled, and both are held by `tweeners`, so one
 * reset on disabling ends them together. Each cycle lasts four times `time`, which keeps the arc
 * and the turning in step; a changed step in one needs a matching change in the other.
 */
#include "ui/bars/SpinLoading.h"

#include "platform/scene/Fields.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace Com::Pelvanto::Nyra::UI {

NYRA_COMPONENT(SpinLoading)

void SpinLoading::Describe(Fields& fields) {
    fields.Optional("time", time);
    fields.Optional("fillMin", fillMin);
    fields.Optional("fillMax", fillMax);
    fields.Optional("clockWise", clockWise);
}

void SpinLoading::OnEnable() {
    LoopFill();
    LoopRotation();
}

void SpinLoading::LoopFill() {
    constexpr float FirstFill = 0.75F;
    auto& image = GetNode().Require<Image>();
    // Equals the default `fillMax`, so the first cycle starts from the same arc as the later ones.
    image.SetFillAmount(FirstFill);
    image.SetFillReversed(clockWise);
    Sequence(tweeners)
        .Append(Tweens::Fill(image, fillMin, time).SetEase(Ease::Linear))
        .AppendInterval(time)
        .Append(Tweens::Fill(image, fillMax, time).SetEase(Ease::Linear))
        .AppendInterval(time)
        .SetLoops(Tween::Forever)
        .Unscaled();
}

void SpinLoading::LoopRotation() {
    const auto turnTo = [this](float degrees, float seconds) {
        return Tweens::Rotate(GetNode(), clockWise ? -degrees : degrees, seconds).SetEase(Ease::Linear);
    };
    GetNode().SetLocalAngles({0, 0, 0});
    // With `time` at 0.5, it turns 180 degrees in 1 s while the arc shrinks and rests, 420 in 0.5
    // s while it grows, and 120 in 0.5 s while it rests again. The end at 720 is two whole turns,
    // so the restart from 0 shows no jump.
    Sequence(tweeners)
        .Append(turnTo(180, 2 * time))
        .Append(turnTo(600, time))
        .Append(turnTo(720, time))
        .SetLoops(Tween::Forever)
        .Unscaled();
}

} // namespace Com::Pelvanto::Nyra::UI
