/*
 * Flies a spend from the counter to the attractor, which is moved to the target first. The
 * particles' OnAttracted action calls whatever onAttracted holds, so Animate sets it before the
 * flight and clears it afterwards.
 */
#include "ui/topbar/flights/SpendAnimation.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::TopBar {

NYRA_COMPONENT(SpendAnimation)
NYRA_COMPONENT(EnergySpendAnimation)
NYRA_COMPONENT(StarSpendAnimation)

void SpendAnimation::Describe(Fields& fields) {
    BaseAnimation::Describe(fields);
    fields.Optional("attractor", attractor);
    fields.Optional("particles", particles);
    fields.Action("OnAttracted", [this] {
        // Calls a copy, so a callback that leads to onAttracted being replaced does not destroy
        // itself while running.
        if (const auto action = onAttracted) {
            action();
        }
    });
}

Task<> SpendAnimation::Animate(Economy::CurrencyType currency, int amount, Vec3 position,
                               std::function<void()> onArrival) {
    onAttracted = std::move(onArrival);
    Layout();
    PlaceFlat(*attractor, position);
    // 12 energy gives 12 / 5 = 2 particles.
    if (const auto count = ParticleCount(amount)) {
        particles->Settings().bursts.at(0).count = *count;
    }
    co_await Fly(currency, particles);
    onAttracted = nullptr;
}

} // namespace Com::Pelvanto::Nyra::TopBar
