/*
 * Sends deer from a fixed pool along randomly picked paths, when the base class calls Spawn.
 */
#include "home/map/ambient/DeerController.h"

#include "platform/async/Finally.h"
#include "platform/math/Random.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Map {

NYRA_COMPONENT(DeerController)

void DeerController::Describe(Fields& fields) {
    AmbientSpawner::Describe(fields);
    fields.Required("pooledObjects", pooledObjects);
    fields.Required("deerAnimationData", deerAnimationData);
}

void DeerController::OnCreate() {
    for (const auto& deer : pooledObjects) {
        // Deer A, B, C end up as C, B, A, so C goes first.
        objectPool.push_front(deer);
        deer->SetActive(false);
    }
}

void DeerController::Spawn(Lifetime& runs) {
    // With the whole pool out, this turn is skipped.
    if (!objectPool.empty()) {
        SpawnDeer(runs).Forget();
    }
}

Task<> DeerController::SpawnDeer(Lifetime& run) {
    const Ref<DeerAnimation> deer = objectPool.front();
    objectPool.pop_front();
    // Returns the deer when the coroutine ends, at the back, so the deer take turns.
    const Finally returned([this, deer] { objectPool.push_back(deer); });
    co_await deer->Animate(Random::Get().Pick(deerAnimationData), run);
}

} // namespace Com::Pelvanto::Nyra::Map
