/*
 * Flies spent items out with a pooled particle system for each flight. The guards give the system
 * back and then lower the flight count, however Animate ends.
 */
#include "ui/topbar/flights/InventorySpendAnimation.h"

#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::TopBar {

NYRA_COMPONENT(InventorySpendAnimation)

void InventorySpendAnimation::Describe(Fields& fields) {
    SpendAnimation::Describe(fields);
    fields.Required("particleSystemPool", particleSystemPool);
}

void InventorySpendAnimation::Inject(Container& services) {
    SpendAnimation::Inject(services);
    flights.Inject(services);
}

Task<> InventorySpendAnimation::Animate(Economy::CurrencyType currency, int amount, Vec3 position,
                                        std::function<void()> /*onArrival*/) {
    constexpr int MostParticles = 5;
    const Finally underWay = flights.Begin();
    const Ref<ParticleSystem> system = particleSystemPool.Spawn();
    const Finally giveBack(Guard([this, system] { particleSystemPool.Despawn(*system); }));

    // An amount of 12 flies as 5 particles, an amount of 2 as 2.
    co_await flights.Prepare(system, currency, std::min(amount, MostParticles));
    // Placed only after Prepare, which may wait: positions taken earlier could be out of date by
    // the time the particles start.
    Layout();
    PlaceFlat(system->GetNode().Child(0), position);
    co_await Fly(currency, system);
}

} // namespace Com::Pelvanto::Nyra::TopBar
