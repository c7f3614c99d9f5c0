/*
 * Moves two masks by opposite X offsets, from slideInX to slideOutX on opening and back on
 * closing.
 */
#include "platform/scene/Fields.h"
#include "platform/tween/Ease.h"
#include "ui/popups/animators/TweenPopupAnimator.h"

namespace Com::Pelvanto::Nyra::PopupSystem {

/// Draws two mirrored masks apart like curtains, and together again.
class PopupSlideMaskAnimator final : public TweenPopupAnimator {
public:
    void Describe(Fields& fields) override {
        TweenPopupAnimator::Describe(fields);
        fields.Required("maskLeft", maskLeft);
        fields.Required("maskRight", maskRight);
        fields.Required("slideInX", slideInX);
        fields.Required("slideOutX", slideOutX);
    }

private:
    void ShowOpening(float progress) override { Slide(slideInX, slideOutX, progress); }
    // Swaps the ends instead of reversing the progress, so that closing also starts fast: half way
    // in time it is 75% done, where a reversed progress would give 25%.
    void ShowClosing(float progress) override { Slide(slideOutX, slideInX, progress); }

    void Slide(float from, float to, float progress) const {
        // This easing comes on top of the tween's own. A progress of 0.5 becomes 0.75, so from 0
        // to 400 x is 300.
        const float x = Lerp(from, to, Evaluate(Ease::OutQuad, progress));
        maskLeft->SetAnchoredX(x);
        maskRight->SetAnchoredX(-x);
    }

    Ref<Node> maskLeft;
    Ref<Node> maskRight;
    float slideInX = 0;
    float slideOutX = 0;
};

NYRA_COMPONENT(PopupSlideMaskAnimator)

} // namespace Com::Pelvanto::Nyra::PopupSystem
