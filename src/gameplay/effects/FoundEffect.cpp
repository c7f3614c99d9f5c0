/*
 * Sizes the burst of each particle system to the found object, plays the system on its own node
 * and ends a tenth of a second after the first listed one has stopped.
 */
#include "gameplay/effects/FoundEffect.h"

#include "platform/async/Wait.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Gameplay {

namespace {

constexpr float ParticlesPerRadius = 20;
constexpr int LeastParticles = 7;
constexpr float RingWidth = 0.5F;
constexpr double SecondsAfterBurst = 0.1;

} // namespace

NYRA_COMPONENT(FoundEffect)

void FoundEffect::Describe(Fields& fields) {
    fields.Required("particleSystems", particleSystems);
}

Task<> FoundEffect::Show(Vec2 position, float radius) {
    GetNode().SetPosition(position);
    for (const Ref<ParticleSystem>& system : particleSystems) {
        Emitter& emitter = system->Settings();
        emitter.radius = radius;
        // A share from 0 to 1. Below a radius of 0.5 the quotient would pass 1, while a radius of
        // 1 gives 0.5.
        emitter.radiusThickness = Clamp01(RingWidth / radius);
        // Each system needs at least one burst set up, or at() throws. A radius of 0.25 asks for 5
        // sparks and gets 7.
        emitter.bursts.at(0).count = std::max(ToInt(ParticlesPerRadius * radius), LeastParticles);
    }
    GetNode().Require<ParticleSystem>().Play();
    co_await WaitWhile([this] { return particleSystems.at(0)->IsPlaying(); });
    co_await Delay(SecondsAfterBurst);
}

} // namespace Com::Pelvanto::Nyra::Gameplay
