/*
 * Shows the shadow image of every list entry together and hides them all again after a second, as
 * the demonstration step of a list booster.
 */
#include "gameplay/boosters/ObjectImageBoosterAnimation.h"

#include "gameplay/hud/list/BaseAnimatedInfoView.h"
#include "platform/async/Wait.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Gameplay {

namespace {

// With the 0.2 s before each flight, the booster rests for 0.7 s.
constexpr float PauseSeconds = 0.5F;
constexpr double SecondsShown = 1;

} // namespace

NYRA_COMPONENT(ObjectImageBoosterAnimation)

ObjectImageBoosterAnimation::ObjectImageBoosterAnimation() : ListBoosterAnimation(PauseSeconds) {}

Task<> ObjectImageBoosterAnimation::Demonstrate() {
    std::ranges::for_each(stage.infoViews, &BaseAnimatedInfoView::ShowShadowImage);
    co_await Delay(SecondsShown);
    std::ranges::for_each(stage.infoViews, &BaseAnimatedInfoView::HideShadowImage);
}

} // namespace Com::Pelvanto::Nyra::Gameplay
