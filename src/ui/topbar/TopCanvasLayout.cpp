/*
 * Moves the strip of counters between its shown and hidden heights and switches the counters on
 * and off. Show and Hide either jump or wait for Slide, and `active` decides which when no jump is
 * asked for. Whenever the counters may have moved, LayoutAnimations realigns the flights.
 */
#include "ui/topbar/TopCanvasLayout.h"

#include "platform/async/Wait.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Layout.h"
#include "ui/topbar/flights/BaseAnimation.h"

namespace Com::Pelvanto::Nyra::TopBar {

NYRA_COMPONENT(TopCanvasLayout)

void TopCanvasLayout::Describe(Fields& fields) {
    fields.Required("goldView", goldView);
    fields.Required("energyView", energyView);
    fields.Required("hintView", hintView);
    fields.Required("starView", starView);
    fields.Required("inventoryView", inventoryView);
    fields.Required("animations", animations);
}

void TopCanvasLayout::Initialize() {
    GetNode().SetAnchoredY(VisibleYPosition);
    LayoutAnimations().Forget();
}

void TopCanvasLayout::SetViews(TopCanvasViewLayout layout) {
    using enum TopCanvasViewLayout;
    activeViewLayout = layout;
    goldView->SetActive(Shows(layout, Gold));
    energyView->SetActive(Shows(layout, Energy));
    hintView->SetActive(Shows(layout, Hint));
    starView->SetActive(Shows(layout, Star));
    inventoryView->SetActive(Shows(layout, Inventory));
    LayoutAnimations().Forget();
}

Task<> TopCanvasLayout::Show(bool immediately) {
    // The flag is set before the slide, so a Show that was stopped half-way is finished by a jump
    // the next time.
    if (std::exchange(active, true) || immediately) {
        GetNode().SetAnchoredY(VisibleYPosition);
        co_return;
    }
    co_await Slide(VisibleYPosition, Ease::OutQuad);
    LayoutAnimations().Forget();
}

Task<> TopCanvasLayout::Hide(bool immediately) {
    if (immediately || !active) {
        // `active` stays true after an immediate hide. The next sliding Hide therefore runs its
        // 0.1 seconds without visible movement and clears the flag, and Show can then slide in.
        GetNode().SetAnchoredY(HiddenYPosition);
        co_return;
    }
    co_await Slide(HiddenYPosition, Ease::InQuad);
    active = false;
}

Task<> TopCanvasLayout::Slide(float y, Ease ease) {
    slide = Tweens::AnchorMoveY(GetNode(), y, TweenTime).SetEase(ease).Unscaled();
    // Taken before the wait, so that it belongs to this slide. StopSlide cancels it before killing
    // the tween, and the throw below keeps a stopped Hide from clearing `active`.
    const CancellationToken token = slideCancellation.Token();
    co_await slide;
    token.ThrowIfCancelled();
}

void TopCanvasLayout::StopSlide() {
    slideCancellation.Restart();
    slide.Kill();
}

Task<> TopCanvasLayout::LayoutAnimations() {
    // Waits until late in the frame, then rebuilds the layout first, so that the flights line up
    // with the counters' new places.
    co_await Yield(Phase::PostLateUpdate);
    Layout::Rebuild(GetNode());
    for (const auto& animation : animations) {
        animation->Layout();
    }
}

} // namespace Com::Pelvanto::Nyra::TopBar
