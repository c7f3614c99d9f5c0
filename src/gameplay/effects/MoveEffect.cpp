/*
 * Moves its node from a start to a destination while a particle system plays. An instance can be
 * used again, because each call first ends the flight and stops the system left from the last one.
 */
#include "gameplay/effects/MoveEffect.h"

#include "platform/async/Wait.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Tweens.h"

namespace Com::Pelvanto::Nyra::Gameplay {

namespace {

constexpr float ParticleLifetime = 0.3F;

} // namespace

NYRA_COMPONENT(MoveEffect)

void MoveEffect::Describe(Fields& fields) {
    fields.Required("system", system);
}

Task<> MoveEffect::Move(Vec2 from, std::function<Vec2()> toFunc, float tweenTime) {
    flight.Reset();
    system->Stop(true);
    GetNode().SetPosition(from);
    system->Play();
    // The start is fixed and the target is read anew, so at progress 0.5 the node is halfway to
    // where the target is now.
    const auto place = [this, from, toFunc](float progress) { GetNode().SetPosition(Lerp(from, toFunc(), progress)); };
    Tweens::Number(flight, 0, 1, tweenTime, place).SetEase(Ease::Linear).OwnedBy(*this);
    co_await Delay(TweenTime + ParticleLifetime);
}

} // namespace Com::Pelvanto::Nyra::Gameplay
