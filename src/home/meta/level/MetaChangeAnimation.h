#pragma once

#include "content/audio/Sound.h"
#include "home/meta/level/MetaGameLevelHolder.h"
#include "platform/async/Task.h"

namespace Platform {
class ParticleSystem;
}

namespace Revizidur::AudioSystem {
class ISoundController2d;
}

namespace Com::Pelvanto::Nyra::MetaGame {

/// Turns ruin into splendour from the bottom up: a mask rises, with the old look inside it and the new one outside.
class MetaChangeAnimation final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    Task<> AnimateObject(MetaGameTargetObjectView& view);
    /// The walls and the floor.
    Task<> AnimateAll(MetaGameLevelHolder& holder);

private:
    Task<> Change(std::vector<Ref<MetaGameBaseObjectView>> views, Vec2 origin);
    Task<> Move(Rect area);

    /// Carries the mask and the particles.
    Ref<Node> mover;
    /// One unit square.
    Ref<Node> mask;
    Ref<ParticleSystem> moveParticle;
    Revizidur::AudioSystem::Sound objectSound;
    Revizidur::AudioSystem::Sound roomSound;
    Service<Revizidur::AudioSystem::ISoundController2d> soundController;
};

} // namespace Com::Pelvanto::Nyra::MetaGame
