/*
 * Uses the tween's progress directly as the alpha of a CanvasGroup.
 */
#include "platform/scene/Fields.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/popups/animators/TweenPopupAnimator.h"

namespace Com::Pelvanto::Nyra::PopupSystem {

/// Fades a group in and out.
class PopupFadeAnimator final : public TweenPopupAnimator {
public:
    void Describe(Fields& fields) override {
        TweenPopupAnimator::Describe(fields);
        fields.Required("canvasGroup", canvasGroup);
    }

private:
    // Closing has no override: the base calls this with 1 - progress, so a quarter of the way into
    // closing the alpha is 0.75.
    void ShowOpening(float progress) override { canvasGroup->SetAlpha(progress); }

    Ref<CanvasGroup> canvasGroup;
};

NYRA_COMPONENT(PopupFadeAnimator)

} // namespace Com::Pelvanto::Nyra::PopupSystem
