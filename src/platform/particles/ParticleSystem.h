#pragma once

#include "platform/particles/Emitter.h"
#include "platform/scene/Component.h"

#include <span>

namespace Platform {

class DrawList;

struct Particle {
    /// In the system's simulation space.
    Vec3 position;
    Vec2 velocity;
    float startLifetime = 0;
    /// Set it to 0 to remove the particle.
    float remainingLifetime = 0;
    float size = 0;
    float rotation = 0;
    float spin = 0;
    Color color;
    int sprite = 0;
};

/// Emits and moves particles. To be seen it needs, on its node, a ParticleImage (on a canvas) or a ParticleRenderer (in
/// the world). Play, Stop and IsPlaying take in the systems below it.
class ParticleSystem final : public Component {
public:
    void Describe(Fields& fields) override { emitter.Describe(fields); }

    /// Changes reach the particles that are born afterwards.
    Emitter& Settings() { return emitter; }
    std::span<Particle> Particles() { return particles; }

    /// Starts emitting from the beginning; the particles that are alive stay.
    void Play();
    /// Stops emitting, and with `clear` removes the particles.
    void Stop(bool clear = false);
    /// Until the last particle has been born and has died.
    bool IsPlaying() const;

    /// For the two components that show it.
    void Draw(DrawList& list, Color shade) const;

private:
    void OnEnable() override;
    void OnDisable() override { Halt(true); }
    void OnUpdate() override { Simulate(FrameLoop::Get().DeltaTime(emitter.clock)); }

    void Begin();
    void Halt(bool clear);
    void Simulate(float elapsed);
    void Move(float step);
    void Emit(float step);
    int BurstParticlesBefore(float moment) const;
    float EmissionEnd() const;
    void Spawn(Vec3 origin);
    /// How many units of the simulation space one unit of the node makes.
    float UnitLength() const;

    Emitter emitter;
    std::vector<Particle> particles;
    bool emitting = false;
    float time = 0;
    float particlesOwed = 0;
    std::optional<Vec3> lastOrigin;
};

} // namespace Platform
