#pragma once

#include "ui/topbar/flights/BaseAnimation.h"

namespace Com::Pelvanto::Nyra::TopBar {

/// Flies a spend out of its counter.
class SpendAnimation : public BaseAnimation {
public:
    void Describe(Fields& fields) override;

    /// To a world position. Where flights overlap, the latest `onArrival` hears of the particles of all.
    virtual Task<> Animate(Economy::CurrencyType currency, int amount, Vec3 position, std::function<void()> onArrival);

protected:
    /// How many particles show this amount; none for as many as the template has.
    virtual std::optional<int> ParticleCount(int /*amount*/) const { return std::nullopt; }

private:
    Ref<Node> attractor;
    Ref<ParticleSystem> particles;
    std::function<void()> onAttracted;
};

/// One particle for every five energy.
class EnergySpendAnimation final : public SpendAnimation {
    static constexpr int EnergyPerParticle = 5;

    std::optional<int> ParticleCount(int amount) const override { return amount / EnergyPerParticle; }
};

/// One particle for every star.
class StarSpendAnimation final : public SpendAnimation {
    std::optional<int> ParticleCount(int amount) const override { return amount; }
};

} // namespace Com::Pelvanto::Nyra::TopBar
