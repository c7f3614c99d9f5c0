#pragma once

#include "home/map/ambient/AmbientSpawner.h"
#include "home/map/ambient/SpawnBounds.h"
#include "platform/async/Task.h"
#include "platform/render/SpriteRenderer.h"

namespace Com::Pelvanto::Nyra::Map {

/// Now and then sends one of its idle sprites across the map, in the direction from `fromPoint` to `toPoint`, as far as
/// the row or the column of `toPoint`. The points and the sprites share a parent. An idle one waits where it last set
/// out, so that should be out of sight.
class SimpleMoveAnimation final : public AmbientSpawner {
public:
    SimpleMoveAnimation() : AmbientSpawner(0) {}

    void Describe(Fields& fields) override;

private:
    void OnCreate() override { objectPool.assign(pooledObjects.rbegin(), pooledObjects.rend()); }
    void Spawn(Lifetime& runs) override;
    Task<> SpawnObject(Lifetime& run);
    Vec2 EndFrom(Vec2 start) const;

    std::vector<Ref<SpriteRenderer>> pooledObjects;
    std::vector<SpritePtr> sprites;
    std::vector<Ref<SpawnBounds>> spawnBounds;
    Ref<Node> fromPoint;
    Ref<Node> toPoint;
    float speed = 1;
    std::deque<Ref<SpriteRenderer>> objectPool;
};

} // namespace Com::Pelvanto::Nyra::Map
