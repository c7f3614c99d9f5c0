/*
 * Plays a popup's opening and closing as steps that wait for each other: the scenery fades in
 * before the bar slides up, and on closing it fades out after the bar has gone. Both directions
 * share one slide and one hidden height, so the bar rests at 0 when open and at -360 when closed.
 */
#include "market/tabs/MarketTabGroup.h"
#include "platform/async/Wait.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/popups/IPopup.h"
#include "ui/popups/animators/BasePopupAnimator.h"

namespace Com::Pelvanto::Nyra::Market {

/// Fades the shop in and slides its tab bar up from below the screen; and back, with the packs.
class MarketPopupAnimator final : public PopupSystem::BasePopupAnimator {
public:
    void Describe(Fields& fields) override {
        fields.Required("tabButtons", tabButtons);
        fields.Required("marketTabGroup", marketTabGroup);
        fields.Required("scenery", scenery);
    }

    Task<> PlayOpen(Revizidur::PopupSystem::IPopup& /*popup*/) override {
        // Both start values are set before the first wait, so the opening does not depend on where
        // an earlier run left them.
        tabButtons->SetAnchoredPosition({0, HiddenY});
        scenery->SetAlpha(0);
        co_await Tweens::Fade(*scenery, 1, FadeTime).Unscaled();
        co_await Slide(0);
    }

    Task<> PlayClose(Revizidur::PopupSystem::IPopup& /*popup*/) override {
        // The scenery starts to fade only when the slide and the tabs' fade have both ended, so a
        // tab change still under way lengthens the closing.
        co_await WhenAll(Slide(HiddenY), marketTabGroup->FadeOutCompletely());
        co_await Tweens::Fade(*scenery, 0, FadeTime).Unscaled();
    }

private:
    static constexpr float MoveTweenTime = 0.2F;
    static constexpr float FadeTime = 0.1F;
    static constexpr float HiddenY = -360;

    Task<> Slide(float y) {
        co_await Tweens::AnchorMoveY(*tabButtons, y, MoveTweenTime).SetEase(Ease::InOutQuad).Unscaled();
    }

    Ref<Node> tabButtons;
    Ref<MarketTabGroup> marketTabGroup;
    Ref<CanvasGroup> scenery;
};

NYRA_COMPONENT(MarketPopupAnimator)

} // namespace Com::Pelvanto::Nyra::Market
