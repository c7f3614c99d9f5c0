/*
 * Overlaps a slide and a scale change in each direction, and shows or hides the page by switching
 * its alpha, without a fade. Open starts from the pose it finds, so ResetView has to come first
 * for a clean start.
 */
#include "ui/popups/panels/LeaderboardPanelAnimation.h"

#include "platform/async/Wait.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"

namespace Com::Pelvanto::Nyra::PopupSystem {
namespace {

constexpr float AnimationTime = 0.2F;
constexpr float GrowDelay = 0.133F;
constexpr float SlideBackDelay = 0.1F;

} // namespace

NYRA_COMPONENT(LeaderboardPanelAnimation)

void LeaderboardPanelAnimation::Describe(Fields& fields) {
    fields.Optional("openDelay", openDelay);
    fields.Optional("closeScale", closeScale);
    fields.Optional("openScale", openScale);
    fields.Optional("closePosition", closePosition);
    fields.Optional("openPosition", openPosition);
}

void LeaderboardPanelAnimation::ResetView() {
    GetNode().Require<CanvasGroup>().SetAlpha(0);
    GetNode().SetAnchoredPosition(closePosition);
    GetNode().SetLocalScale(closeScale);
}

Task<> LeaderboardPanelAnimation::Open() {
    // The default of -1 skips the wait.
    if (openDelay > 0) {
        co_await Delay(openDelay);
    }
    GetNode().Require<CanvasGroup>().SetAlpha(1);
    Tweens::AnchorMove(GetNode(), openPosition, AnimationTime);
    // The growth ends last, at 0.133 + 0.2 = 0.333 seconds, while the slide ends at 0.2, so
    // awaiting it covers both.
    co_await Tweens::Scale(GetNode(), openScale, AnimationTime).SetDelay(GrowDelay);
}

Task<> LeaderboardPanelAnimation::Close() {
    Tweens::Scale(GetNode(), closeScale, AnimationTime);
    // Here the slide ends last, at 0.1 + 0.2 = 0.3 seconds. The page is hidden only after that, or
    // it would vanish on its way.
    co_await Tweens::AnchorMove(GetNode(), closePosition, AnimationTime).SetDelay(SlideBackDelay);
    GetNode().Require<CanvasGroup>().SetAlpha(0);
}

} // namespace Com::Pelvanto::Nyra::PopupSystem
