/*
 * Sends a pooled sprite along a straight line at constant speed. Spawn starts SpawnObject, which
 * takes the sprite at the front of the pool, puts it at a random point of one of the bounds, gives
 * it a random picture and tweens it to the end that EndFrom works out. When the move is over the
 * sprite goes to the back of the pool, so the pool holds just the sprites that are not under way.
 */
#include "home/map/ambient/SimpleMoveAnimation.h"

#include "platform/assets/AssetFields.h"
#include "platform/async/Finally.h"
#include "platform/math/Random.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Tweens.h"

namespace Com::Pelvanto::Nyra::Map {

NYRA_COMPONENT(SimpleMoveAnimation)

void SimpleMoveAnimation::Describe(Fields& fields) {
    AmbientSpawner::Describe(fields);
    fields.Required("pooledObjects", pooledObjects);
    fields.Required("sprites", sprites);
    fields.Required("spawnBounds", spawnBounds);
    fields.Required("fromPoint", fromPoint);
    fields.Required("toPoint", toPoint);
    fields.Required("speed", speed);
}

void SimpleMoveAnimation::Spawn(Lifetime& runs) {
    // SpawnObject takes the front of the pool unchecked, so a turn is skipped here while all
    // sprites are under way.
    if (!objectPool.empty()) {
        SpawnObject(runs).Forget();
    }
}

Task<> SimpleMoveAnimation::SpawnObject(Lifetime& run) {
    const Ref<SpriteRenderer> mover = objectPool.front();
    objectPool.pop_front();
    Node& node = mover->GetNode();
    node.SetPosition(Random::Get().Pick(spawnBounds)->GetPoint());
    mover->SetSprite(Random::Get().Pick(sprites));

    // Read back as a local position, because EndFrom compares it with the local positions of the
    // two points.
    const Vec2 start = node.LocalPosition();
    // Tied to the scope, so the sprite is returned to its start and to the pool whichever way the
    // coroutine is left.
    const Finally returned([this, mover, start] {
        if (mover) {
            mover->GetNode().SetLocalPosition(start);
            objectPool.push_back(mover);
        }
    });
    const Vec2 end = EndFrom(start);
    // Distance over speed gives the seconds: 10 units at speed 2 take 5.
    co_await Tweens::LocalMove(node, Vec3(end, 0), glm::distance(start, end) / speed)
        .SetEase(Ease::Linear)
        .OwnedBy(run);
}

Vec2 SimpleMoveAnimation::EndFrom(Vec2 start) const {
    const Vec2 target = toPoint->LocalPosition();
    const Vec2 step = target - Vec2(fromPoint->LocalPosition());
    std::optional<float> steps;
    for (const int axis : {0, 1}) {
        if (!Approximately(step[axis], 0)) {
            // Counts how many steps lead to the target on this axis; the smaller count wins. With
            // points (0,0) and (4,2) and a start at (-4,1), x needs 2 steps and y needs 0.5, so
            // the sprite stops at (-2,2), on the target's row. An axis without movement is skipped
            // above, as it would divide by zero.
            const float needed = std::abs((target[axis] - start[axis]) / step[axis]);
            steps = std::min(needed, steps.value_or(needed));
        }
    }
    return start + step * steps.value_or(0);
}

} // namespace Com::Pelvanto::Nyra::Map
