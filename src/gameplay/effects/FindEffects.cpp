/*
 * Takes a burst and a trail from the pools, runs them side by side from the object's middle and
 * gives them back only when both have ended.
 */
#include "gameplay/effects/FindEffects.h"

#include "platform/async/Wait.h"

namespace Com::Pelvanto::Nyra::Gameplay {

namespace {

constexpr float BurstShare = 0.9F;

} // namespace

Task<> FindEffects::Play(Rect objectBounds, std::function<Vec2()> destination) {
    const Ref<FoundEffect> burst = foundEffectPool.Spawn();
    const Ref<MoveEffect> trail = moveEffectPool.Spawn();
    // Measured on the longer side: an object of 2 by 1 gets a radius of 2 * 0.9 / 2 = 0.9.
    const float radius = std::max(objectBounds.width, objectBounds.height) * BurstShare / 2;
    co_await WhenAll(burst->Show(objectBounds.Center(), radius), trail->Move(objectBounds.Center(), destination));
    foundEffectPool.Despawn(*burst);
    moveEffectPool.Despawn(*trail);
}

} // namespace Com::Pelvanto::Nyra::Gameplay
