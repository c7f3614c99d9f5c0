#pragma once

#include "platform/async/Task.h"
#include "ui/bars/FillProgressBar.h"

namespace Platform {
class ParticleSystem;
}

namespace Revizidur::AudioSystem {
class ISoundController2d;
}

namespace Com::Pelvanto::Nyra::UI {

/// One star of the star bar: it fills over its own range of candy, and glitters while it is full.
class StarView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Initialize(float current, float minScore, float maxScore);
    Task<> Tween(float totalCandy, float time, CancellationToken token = {});
    void FinalView(float current);
    /// Celebrates the earning of the star.
    void Shake();
    /// Removes all its particles.
    void Stop();

private:
    void GlitterIfFull(float candy) const;

    Ref<FillProgressBar> starProgressBar;
    Ref<ParticleSystem> fillParticle;
    Ref<ParticleSystem> activeParticle;
    float strength = 90;
    int vibrato = 10;
    float randomness = 90;
    Service<Revizidur::AudioSystem::ISoundController2d> soundController;
};

} // namespace Com::Pelvanto::Nyra::UI
