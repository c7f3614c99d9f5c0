/*
 * Counts down to the next spawn in unscaled time, so a changed time scale doesn't alter the
 * intervals.
 */
#include "home/map/ambient/AmbientSpawner.h"

#include "platform/async/FrameLoop.h"
#include "platform/math/Random.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Map {

void AmbientSpawner::Describe(Fields& fields) {
    fields.Optional("timeMin", timeMin);
    fields.Optional("timeMax", timeMax);
}

void AmbientSpawner::OnUpdate() {
    randomTime -= FrameLoop::Get().DeltaTime(Clock::Unscaled);
    if (randomTime <= 0) {
        Spawn(whileEnabled);
        // Drawn again even if Spawn started nothing.
        randomTime = Random::Get().Range(timeMin, timeMax);
    }
}

} // namespace Com::Pelvanto::Nyra::Map
