#pragma once

#include "ui/animation/BaseTweener.h"
#include "ui/topbar/flights/BaseAnimation.h"

namespace Com::Pelvanto::Nyra::TopBar {

/// Flies a gain into its counter, whose icon pulses as each particle arrives.
class AddAnimation : public BaseAnimation {
public:
    void Describe(Fields& fields) override;

    /// From a world position. A cancellation removes the particles and throws.
    virtual Task<> Animate(Economy::CurrencyType currency, int amount, Vec3 position, CancellationToken token = {});

protected:
    Task<> FlyIn(Economy::CurrencyType currency, Ref<ParticleSystem> particles, Vec3 position, CancellationToken token);
    void OnAttracted() { iconTweener->Play(); }

private:
    Ref<ParticleSystem> parentParticles;
    Ref<UI::Animation::BaseTweener> iconTweener;
};

} // namespace Com::Pelvanto::Nyra::TopBar
