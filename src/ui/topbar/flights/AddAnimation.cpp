/*
 * Runs a gain's flight from a world position to the counter. Animate uses the component's own
 * particles, while subclasses can hand FlyIn others. Each arriving particle fires OnAttracted,
 * which plays the icon's tween.
 */
#include "ui/topbar/flights/AddAnimation.h"

#include "platform/async/Finally.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::TopBar {

namespace {

/// Lets the last pulse be seen before the caller goes on.
constexpr double Afterglow = 0.1;

} // namespace

NYRA_COMPONENT(AddAnimation)

void AddAnimation::Describe(Fields& fields) {
    BaseAnimation::Describe(fields);
    fields.Optional("parentParticles", parentParticles);
    fields.Required("iconTweener", iconTweener);
    fields.Action("OnAttracted", [this] { OnAttracted(); });
}

Task<> AddAnimation::Animate(Economy::CurrencyType currency, int /*amount*/, Vec3 position, CancellationToken token) {
    return FlyIn(currency, parentParticles, position, std::move(token));
}

Task<> AddAnimation::FlyIn(Economy::CurrencyType currency, Ref<ParticleSystem> particles, Vec3 position,
                           CancellationToken token) {
    // Runs on every early exit, such as a cancellation during one of the waits. Only a flight that
    // reaches Dismiss skips it.
    Finally clear([particles] {
        if (particles) {
            particles->Stop(true);
        }
    });
    co_await Yield(Phase::LastPostLateUpdate, token);
    // Layout moves this node, and anything under it moves along, so the particles are placed
    // afterwards.
    Layout();
    PlaceFlat(particles->GetNode(), position);
    co_await Fly(currency, particles, token);
    co_await Delay(Afterglow, Clock::Unscaled, token);
    clear.Dismiss();
}

} // namespace Com::Pelvanto::Nyra::TopBar
