/*
 * Gives every gain its own pooled attractor, so that flights can overlap without sharing
 * particles. Animate counts the flight, prepares its particles and hands them to FlyIn of the base
 * class.
 */
#include "ui/topbar/flights/InventoryAddAnimation.h"

#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::TopBar {

namespace {

// 2 gives 2 particles, 50 and 100 give 3, and 101 gives 1.
int ParticleCount(int amount) {
    constexpr int MostParticles = 3;
    // A larger amount is the duration of one booster.
    constexpr int LargestCount = 100;
    return amount > LargestCount ? 1 : std::min(amount, MostParticles);
}

} // namespace

NYRA_COMPONENT(InventoryAddAnimation)

void InventoryAddAnimation::Describe(Fields& fields) {
    AddAnimation::Describe(fields);
    fields.Required("particleSystemPool", particleSystemPool);
}

void InventoryAddAnimation::Inject(Container& services) {
    AddAnimation::Inject(services);
    flights.Inject(services);
}

Task<> InventoryAddAnimation::Animate(Economy::CurrencyType currency, int amount, Vec3 position,
                                      CancellationToken token) {
    const Finally underWay = flights.Begin();
    const Ref<Particle::ParticleAttractor> attractor = particleSystemPool.Spawn();
    // Declared after underWay and so destroyed before it: the attractor is back in the pool before
    // the flight stops counting, also when a wait throws.
    const Finally giveBack(Guard([this, attractor] { particleSystemPool.Despawn(*attractor); }));
    attractor->OnAttracted().Subscribe(particleSystemPool.UseOf(*attractor), [this] { OnAttracted(); });

    co_await flights.Prepare(attractor->GetParticleSystem(), currency, ParticleCount(amount), token);
    co_await FlyIn(currency, attractor->GetParticleSystem(), position, token);
}

} // namespace Com::Pelvanto::Nyra::TopBar
