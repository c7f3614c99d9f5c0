/*
 * Runs a particle system step by step: Simulate first moves and ages the living particles and then
 * emits new ones, so a newborn does not move in the step of its birth. Emit keeps a clock that
 * starts at minus the delay, and works out from the times before and after a step how many
 * particles are due. Positions, speeds and sizes are kept in the simulation space, the node's or
 * the world's, with UnitLength converting between them. Draw turns the living particles into
 * quads.
 */
#include "platform/particles/ParticleSystem.h"

#include "platform/math/Random.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Fields.h"

namespace Platform {
namespace {

// Caps one step, so that after a long frame the system lags instead of flinging particles far or
// releasing a flood.
constexpr float LongestStep = 0.1F;
constexpr size_t MostParticles = 1000;

float Within(Vec2 range) {
    return Random::Get().Range(range.x, range.y);
}

Vec2 Towards(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

} // namespace

NYRA_COMPONENT(ParticleSystem)

void ParticleSystem::Play() {
    for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>()) {
        if (system->IsActiveAndEnabled()) {
            system->Begin();
        }
    }
}

void ParticleSystem::Stop(bool clear) {
    for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>()) {
        system->Halt(clear);
    }
}

bool ParticleSystem::IsPlaying() const {
    return std::ranges::any_of(GetNode().GetAllInChildren<ParticleSystem>(), [](const ParticleSystem* system) {
        return system->emitting || !system->particles.empty();
    });
}

void ParticleSystem::Draw(DrawList& list, Color shade) const {
    if (emitter.sprites.empty()) {
        return;
    }
    if (emitter.space == SimulationSpace::World) {
        // These particles already have world positions, so the node's transform must not be
        // applied again.
        list.SetTransform(Mat4(1));
    }
    for (const Particle& particle : particles) {
        // The index was drawn at birth; the modulo keeps it valid if the sprite list has since
        // become shorter.
        const SpritePtr& sprite = emitter.sprites[particle.sprite % emitter.sprites.size()];
        if (!sprite || !sprite->IsLoaded() || particle.remainingLifetime <= 0) {
            continue;
        }
        const float age = 1 - particle.remainingLifetime / particle.startLifetime;
        const Vec2 across = Towards(particle.rotation) * particle.size * emitter.sizeOverLife.Evaluate(age);
        // A quarter turn from across, scaled by height over width: a sprite of 200 by 100 with
        // size 4 is drawn 2 high.
        const Vec2 up = Vec2(-across.y, across.x) * (sprite->Size().y / sprite->Size().x);
        const Color color = particle.color * shade * Color::White().WithAlpha(emitter.alphaOverLife.Evaluate(age));
        const auto corner = [&](float x, float y) {
            return Vertex{particle.position + Vec3(across * (x - 0.5F) + up * (y - 0.5F), 0), sprite->Uv({x, y}),
                          color};
        };
        list.AddQuads(sprite->GetTexture(), std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
    }
}

void ParticleSystem::OnEnable() {
    if (emitter.playOnEnable) {
        Begin();
    }
}

void ParticleSystem::Begin() {
    emitting = true;
    time = -emitter.delay;
    lastOrigin.reset();
    if (emitter.prewarm && particles.empty()) {
        // Covers the longest lifetime before the first frame: a lifetime of up to 2 seconds takes
        // 20 steps of 0.1.
        for (int steps = CeilToInt(emitter.lifetime.y / LongestStep); steps > 0; --steps) {
            Simulate(LongestStep);
        }
    }
}

void ParticleSystem::Halt(bool clear) {
    emitting = false;
    if (clear) {
        particles.clear();
    }
}

void ParticleSystem::Simulate(float elapsed) {
    const float step = std::min(elapsed, LongestStep);
    if (!particles.empty()) {
        Move(step);
    }
    if (emitting) {
        Emit(step);
    }
}

void ParticleSystem::Move(float step) {
    const Vec2 pull = emitter.gravity * UnitLength() * step;
    const float speedKept = std::exp(-emitter.drag * step);
    for (Particle& particle : particles) {
        particle.remainingLifetime -= step;
        particle.velocity = particle.velocity * speedKept + pull;
        particle.position += Vec3(particle.velocity * step, 0);
        particle.rotation += particle.spin * step;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

void ParticleSystem::Emit(float step) {
    const Vec3 origin = emitter.space == SimulationSpace::World ? GetNode().Position() : Vec3(0);
    // The first step after Begin has no earlier place and counts no travel. The place is updated
    // during the delay too, so the way covered while waiting is not paid out at its end.
    const Vec3 from = std::exchange(lastOrigin, origin).value_or(origin);
    const float before = std::exchange(time, time + step);
    if (time <= 0) {
        return;
    }

    const float travelled = UnitLength() > 0 ? glm::distance(from, origin) / UnitLength() : 0;
    // Fractions carry over: a rate of 5 with steps of 0.1 owes 0.5, then 1, so one particle is
    // born every second step.
    particlesOwed += emitter.rate * step + emitter.rateOverDistance * travelled;
    const int steady = FloorToInt(std::min<float>(particlesOwed, MostParticles));
    particlesOwed -= std::floor(particlesOwed);
    // The difference of two running totals releases each burst particle once, however the steps
    // fall.
    const int count = steady + BurstParticlesBefore(time) - BurstParticlesBefore(before);
    for (int i = 1; i <= count && particles.size() < MostParticles; ++i) {
        // Spreads the births along the way travelled, the last at the present place, so that a
        // fast trail has no clumps.
        Spawn(Lerp(from, origin, static_cast<float>(i) / static_cast<float>(count)));
    }

    if (time > EmissionEnd()) {
        emitting = emitter.loop;
        // Restarts at 0 and not at minus the delay, so a loop waits only once.
        time = 0;
    }
}

int ParticleSystem::BurstParticlesBefore(float moment) const {
    int count = 0;
    for (const Burst& burst : emitter.bursts) {
        if (moment > burst.time) {
            // With a count of 3 and an interval of 0.5 from time 0, moment 0.1 gives 1, 0.6 gives
            // 2, and from 1.1 on it stays at 3.
            count += burst.interval > 0 ? std::min(burst.count, CeilToInt((moment - burst.time) / burst.interval))
                                        : burst.count;
        }
    }
    return count;
}

float ParticleSystem::EmissionEnd() const {
    // Without a loop or steady emission the duration does not count, and the system stops after
    // its last burst.
    float end = emitter.loop || emitter.rate > 0 || emitter.rateOverDistance > 0 ? emitter.duration : 0;
    for (const Burst& burst : emitter.bursts) {
        end = std::max(end, burst.time + burst.interval * static_cast<float>(burst.count));
    }
    return end;
}

void ParticleSystem::Spawn(Vec3 origin) {
    const float unit = UnitLength();
    const float turn = emitter.space == SimulationSpace::World ? GetNode().Rotation() : 0;
    const Vec2 heading = Towards(Within(emitter.direction) + turn);
    const Vec2 inBox{Within({-0.5F, 0.5F}), Within({-0.5F, 0.5F})};
    // A radius of 10 with a thickness of 0.2 gives a distance from 8 to 10.
    const float reach = emitter.radius * Within({1 - Clamp01(emitter.radiusThickness), 1});

    Particle& particle = particles.emplace_back();
    particle.position = origin + Vec3((inBox * emitter.box + heading * reach) * unit, 0);
    particle.velocity = heading * Within(emitter.speed) * unit;
    particle.startLifetime = particle.remainingLifetime = Within(emitter.lifetime);
    particle.size = Within(emitter.size) * unit;
    particle.rotation = Within(emitter.rotation);
    particle.spin = Within(emitter.spin);
    particle.color = emitter.colors.empty() ? Color::White() : Random::Get().Pick(emitter.colors);
    particle.sprite = Random::Get().Range(0, static_cast<int>(emitter.sprites.size()));
}

float ParticleSystem::UnitLength() const {
    return emitter.space == SimulationSpace::World ? std::abs(GetNode().WorldScale().y) : 1;
}

} // namespace Platform
