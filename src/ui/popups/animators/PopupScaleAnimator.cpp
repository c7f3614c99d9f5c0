/*
 * Turns the tween's progress into a scale between two required sizes; closing runs through the
 * same method with the progress reversed.
 */
#include "platform/scene/Fields.h"
#include "ui/popups/animators/TweenPopupAnimator.h"

namespace Com::Pelvanto::Nyra::PopupSystem {

/// Grows a node, by default its own, and shrinks it again.
class PopupScaleAnimator final : public TweenPopupAnimator {
public:
    void Describe(Fields& fields) override {
        TweenPopupAnimator::Describe(fields);
        fields.Required("minScale", minScale);
        fields.Required("maxScale", maxScale);
        fields.Optional("targetTransform", targetTransform);
    }

private:
    Node& TargetTransform() const { return targetTransform ? *targetTransform : GetNode(); }

    void ShowOpening(float progress) override {
        // Unclamped, so an ease that overshoots carries the scale past its end: from 0.5 to 1, a
        // progress of 1.1 gives 1.05.
        TargetTransform().SetLocalScale(LerpUnclamped(minScale, maxScale, progress));
    }

    float minScale = 0;
    float maxScale = 0;
    Ref<Node> targetTransform;
};

NYRA_COMPONENT(PopupScaleAnimator)

} // namespace Com::Pelvanto::Nyra::PopupSystem
