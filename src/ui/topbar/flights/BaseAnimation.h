#pragma once

#include "core/util/Prelude.h"
#include "economy/currency/CurrencyType.h"
#include "platform/async/Wait.h"
#include "platform/scene/Component.h"

namespace Platform {
class ParticleSystem;
}

namespace Revizidur::AudioSystem {
class ISoundController2d;
}

namespace Com::Pelvanto::Nyra::TopBar {

/// A flight of particles between a counter and a point on the screen. Flights run on unscaled time.
class BaseAnimation : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// Puts its node on its counter.
    void Layout();

protected:
    /// Puts a node at a world position, but in its parent's plane.
    static void PlaceFlat(Node& node, Vec3 position);
    /// Plays the currency's sound and the particles, until the last of them is gone.
    Task<> Fly(Economy::CurrencyType currency, Ref<ParticleSystem> particles, CancellationToken token = {});

private:
    void PlaySoundFx(Economy::CurrencyType currency);

    Ref<Node> targetTransform;
    Service<Revizidur::AudioSystem::ISoundController2d> soundController;
};

} // namespace Com::Pelvanto::Nyra::TopBar
