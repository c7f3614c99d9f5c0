#pragma once

#include "core/util/MemoryPool.h"
#include "ui/topbar/flights/InventoryFlights.h"
#include "ui/topbar/flights/SpendAnimation.h"

namespace Com::Pelvanto::Nyra::TopBar {

/// Flies items out of the inventory button. It reports no arrivals.
class InventorySpendAnimation final : public SpendAnimation {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    Task<> Animate(Economy::CurrencyType currency, int amount, Vec3 position, std::function<void()> onArrival) override;

private:
    /// The first child of each is its destination.
    Revizidur::Pool::ActiveMonoMemoryPool<ParticleSystem> particleSystemPool;
    InventoryFlights flights;
};

} // namespace Com::Pelvanto::Nyra::TopBar
