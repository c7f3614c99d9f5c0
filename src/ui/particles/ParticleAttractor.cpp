/*
 * On every update, moves the particles of a system a limited step towards this node once their
 * delay is over. Those inside the destination radius are ended and counted instead, and the event
 * is raised for them after the loop.
 */
#include "ui/particles/ParticleAttractor.h"

#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Particle {

namespace {

constexpr float ReferenceFrameRate = 60;
/// The share of its own velocity that a pulled particle keeps from one frame to the next.
constexpr float VelocityKept = 0.5F;

/// Blends the direction and the length of two vectors separately.
Vec3 Slerp(Vec3 from, Vec3 to, float fraction) {
    const Vec3 start = Normalized(from);
    const float cosine = std::clamp(glm::dot(start, Normalized(to)), -1.0F, 1.0F);
    // What remains of the target direction at right angles to the start. Together they span the
    // plane of the turn: from (1, 0, 0) to (0, 2, 0), a fraction of 0.5 turns by 45 degrees and
    // gives length 1.5.
    const Vec3 sideways = Normalized(Normalized(to) - start * cosine);
    // A zero vector, or two parallel ones, define no plane to turn in, so the blend is straight.
    if (start == Vec3(0) || sideways == Vec3(0)) {
        return Lerp(from, to, fraction);
    }
    const float angle = std::acos(cosine) * Clamp01(fraction);
    return (start * std::cos(angle) + sideways * std::sin(angle)) * Lerp(glm::length(from), glm::length(to), fraction);
}

} // namespace

NYRA_COMPONENT(ParticleAttractor)

void ParticleAttractor::Describe(Fields& fields) {
    fields.Optional("particleSystem", particleSystem);
    fields.Optional("destinationRadius", destinationRadius);
    fields.Optional("delay", delay);
    fields.Optional("maxSpeed", maxSpeed);
    fields.Optional("movement", movement);
    fields.Optional("updateMode", updateMode);
    fields.Optional("onAttracted", onAttracted);
}

void ParticleAttractor::Attract() {
    if (!particleSystem || particleSystem->Particles().empty()) {
        return;
    }
    const Vec3 destination = GetDestinationPosition();
    int arrivals = 0;
    for (auto& particle : particleSystem->Particles()) {
        // The lifetime test keeps a particle that has already ended, but is still listed, from
        // being counted again.
        if (particle.remainingLifetime > 0 && glm::distance(particle.position, destination) < destinationRadius) {
            particle.remainingLifetime = 0;
            ++arrivals;
            continue;
        }
        // With a lifetime of 4 and a delay of 0.25 the duration is 3. A new particle then has an
        // elapsed time of -1 and is left alone for its first second.
        const float duration = particle.startLifetime * (1 - delay);
        const float elapsed = duration - particle.remainingLifetime;
        if (elapsed > 0) {
            particle.position = GetAttractedPosition(particle.position, destination, duration, elapsed);
            particle.velocity *= VelocityKept;
        }
    }
    // After the loop, since a listener may stop the system.
    for (; arrivals > 0; --arrivals) {
        onAttracted.Invoke();
    }
}

Vec3 ParticleAttractor::GetDestinationPosition() const {
    const Vec3 position = GetNode().Position();
    // Particles simulated in local space have positions relative to their system, so the
    // destination must be converted before distances are compared.
    const bool local = particleSystem->Settings().space == SimulationSpace::Local;
    return local ? particleSystem->GetNode().ToLocal(position) : position;
}

Vec3 ParticleAttractor::GetAttractedPosition(Vec3 current, Vec3 target, float duration, float time) const {
    const Clock clock = updateMode == UpdateMode::UnscaledTime ? Clock::Unscaled : Clock::Scaled;
    // A maxSpeed of 1 gives a step of 2 in a frame of a thirtieth of a second.
    const float step = maxSpeed * FrameLoop::Get().DeltaTime(clock) * ReferenceFrameRate;
    if (movement == Movement::Linear) {
        // Dividing by the duration makes long-lived particles slower: a step of 2 over a duration
        // of 4 moves 0.5.
        return MoveTowards(current, target, step / duration);
    }
    // Grows towards 1 as the particle's life runs out, so the aim closes in on the target while
    // the step still limits the movement.
    const float progress = time / duration;
    const Vec3 aim = movement == Movement::Sphere ? Slerp(current, target, progress) : Lerp(current, target, progress);
    return MoveTowards(current, aim, step);
}

} // namespace Com::Pelvanto::Nyra::Particle
