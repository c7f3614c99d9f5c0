/*
 * Fits a halo and a set of particle systems to one position and radius, then switches the node on;
 * whoever shows it has to switch it off again.
 */
#include "gameplay/effects/CircleEffect.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Gameplay {

namespace {

constexpr float RingWidth = 0.1F;
constexpr float RatePerRadius = 15;

} // namespace

NYRA_COMPONENT(CircleEffect)

void CircleEffect::Describe(Fields& fields) {
    fields.Required("particleSystems", particleSystems);
    fields.Required("halo", halo);
}

void CircleEffect::Show(Vec2 position, float radius) {
    GetNode().SetPosition(position);
    halo->SetLocalScale(radius);
    for (const Ref<ParticleSystem>& system : particleSystems) {
        Emitter& emitter = system->Settings();
        emitter.radius = radius;
        // The thickness is a share of the radius, so dividing keeps the ring 0.1 wide at any size:
        // a radius of 0.5 gives 0.2. The radius must not be zero.
        emitter.radiusThickness = RingWidth / radius;
        // The circumference grows with the radius, so this keeps the sparks equally dense.
        emitter.rate = RatePerRadius * radius;
    }
    SetActive(true);
}

} // namespace Com::Pelvanto::Nyra::Gameplay
