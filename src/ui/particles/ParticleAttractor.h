#pragma once

#include "core/util/Prelude.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/ActionEvent.h"

namespace Com::Pelvanto::Nyra::Particle {

enum class Movement { Linear, Smooth, Sphere };
NYRA_ENUM(Movement, Linear, Smooth, Sphere)

enum class UpdateMode { Normal, UnscaledTime };
NYRA_ENUM(UpdateMode, Normal, UnscaledTime)

/// Pulls the particles of one system to its node, and ends and reports each that arrives. Lengths are in the system's
/// simulation space.
class ParticleAttractor final : public Component {
public:
    void Describe(Fields& fields) override;

    ParticleSystem& GetParticleSystem() const { return *particleSystem; }
    /// Raised once for each particle that arrives.
    ActionEvent& OnAttracted() { return onAttracted; }

private:
    void OnUpdate() override { Attract(); }
    void Attract();
    Vec3 GetDestinationPosition() const;
    Vec3 GetAttractedPosition(Vec3 current, Vec3 target, float duration, float time) const;

    Ref<ParticleSystem> particleSystem;
    float destinationRadius = 1;
    /// The share of each particle's life in which it is left alone.
    float delay = 0;
    /// The longest step in a sixtieth of a second.
    float maxSpeed = 1;
    Movement movement = Movement::Linear;
    UpdateMode updateMode = UpdateMode::Normal;
    ActionEvent onAttracted;
};

} // namespace Com::Pelvanto::Nyra::Particle
