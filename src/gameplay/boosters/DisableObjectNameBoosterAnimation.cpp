/*
 * Has the list entries play their name animation in turn, as the demonstration step of a list
 * booster; the next entry starts only when the one before has finished.
 */
#include "gameplay/boosters/DisableObjectNameBoosterAnimation.h"

#include "gameplay/hud/list/BaseAnimatedInfoView.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Gameplay {

namespace {

constexpr float PauseSeconds = 0.2F;

} // namespace

NYRA_COMPONENT(DisableObjectNameBoosterAnimation)

DisableObjectNameBoosterAnimation::DisableObjectNameBoosterAnimation() : ListBoosterAnimation(PauseSeconds) {}

Task<> DisableObjectNameBoosterAnimation::Demonstrate() {
    for (const Ref<BaseAnimatedInfoView>& entry : stage.infoViews) {
        co_await entry->DisableObjectNameAnimation();
    }
}

} // namespace Com::Pelvanto::Nyra::Gameplay
