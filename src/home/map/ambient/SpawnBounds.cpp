/*
 * Picks random points in a rectangle centred on its node, for movers to start from.
 */
#include "home/map/ambient/SpawnBounds.h"

#include "platform/math/Random.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Map {

NYRA_COMPONENT(SpawnBounds)

void SpawnBounds::Describe(Fields& fields) {
    fields.Required("size", size);
    fields.Optional("offset", offset);
}

Vec2 SpawnBounds::GetPoint() const {
    const Vec2 fraction{Random::Get().Value(), Random::Get().Value()};
    // The offset is added after the conversion to world space, so unlike the rectangle it does not
    // turn with the node.
    return Vec2(GetNode().ToWorld(Vec3((fraction - 0.5F) * size, 0))) + offset;
}

} // namespace Com::Pelvanto::Nyra::Map
