/*
 * Drives the anchored Y of its own node, with separate start and exit heights around one resting
 * height.
 */
#include "platform/scene/Fields.h"
#include "ui/popups/animators/TweenPopupAnimator.h"

namespace Com::Pelvanto::Nyra::PopupSystem {

/// Slides its node in from one height and out to another.
class PopupSlideAnimator final : public TweenPopupAnimator {
public:
    void Describe(Fields& fields) override {
        TweenPopupAnimator::Describe(fields);
        fields.Required("inY", inY);
        fields.Required("outY", outY);
        fields.Optional("targetY", targetY);
    }

private:
    void ShowOpening(float progress) override { GetNode().SetAnchoredY(LerpUnclamped(inY, targetY, progress)); }
    // Replaces the base's reversed opening, which would lead back to inY. With targetY 0 and outY
    // -800, half way is -400.
    void ShowClosing(float progress) override { GetNode().SetAnchoredY(LerpUnclamped(targetY, outY, progress)); }

    float inY = 0;
    float outY = 0;
    float targetY = 0;
};

NYRA_COMPONENT(PopupSlideAnimator)

} // namespace Com::Pelvanto::Nyra::PopupSystem
