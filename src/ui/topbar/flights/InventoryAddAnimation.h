/*
 * Declares the inventory's version of a gain, which overrides Animate to fly pooled attractors in
 * place of the base's single particle system. The base's icon pulse is kept, and InventoryFlights
 * holds the count of overlapping flights.
 */
#pragma once

#include "core/util/MemoryPool.h"
#include "ui/particles/ParticleAttractor.h"
#include "ui/topbar/flights/AddAnimation.h"
#include "ui/topbar/flights/InventoryFlights.h"

namespace Com::Pelvanto::Nyra::TopBar {

/// Flies items, boxes and boosters into the inventory button.
class InventoryAddAnimation final : public AddAnimation {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    Task<> Animate(Economy::CurrencyType currency, int amount, Vec3 position, CancellationToken token) override;

private:
    Revizidur::Pool::ActiveMonoMemoryPool<Particle::ParticleAttractor> particleSystemPool;
    InventoryFlights flights;
};

} // namespace Com::Pelvanto::Nyra::TopBar
