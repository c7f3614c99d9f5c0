/*
 * Plays the animations of the boosters the level has, in list order. Initialize must run before
 * Animate: it gives each animation the stage and keeps the manager that Animate asks.
 */
#include "gameplay/boosters/BoosterAnimationHolder.h"

#include "gameplay/hud/BoosterHolderView.h"
#include "gameplay/hud/list/BaseAnimatedInfoView.h"
#include "gameplay/level/BaseGameManager.h"
#include "platform/async/Wait.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Gameplay {

namespace {

constexpr double SecondsBeforeFirst = 0.2;

} // namespace

NYRA_COMPONENT(BoosterAnimationHolder)

void BoosterAnimationHolder::Describe(Fields& fields) {
    fields.Required("animations", animations);
    fields.Required("boosterHolderView", stage.boosterHolderView);
    fields.Required("uiCamera", stage.uiCamera);
    fields.Required("infoViews", stage.infoViews);
}

void BoosterAnimationHolder::Initialize(const BaseGameManager& manager) {
    baseGameManager = manager;
    for (const Ref<BaseBoosterAnimation>& animation : animations) {
        // Each animation gets its own copy, so a later change to this stage would not reach it.
        animation->Initialize(stage);
    }
}

Task<> BoosterAnimationHolder::Animate() {
    co_await Delay(SecondsBeforeFirst);
    for (const Ref<BaseBoosterAnimation>& animation : animations) {
        if (baseGameManager->HasBooster(animation->Type())) {
            // Awaited, so the next booster starts only after this one has landed and its closing
            // delay is over.
            co_await animation->Play();
        }
    }
}

} // namespace Com::Pelvanto::Nyra::Gameplay
