#pragma once

#include "core/util/Prelude.h"
#include "platform/scene/Component.h"

namespace Com::Pelvanto::Nyra::Map {

/// A rectangle in which movers set out. It turns with its node.
class SpawnBounds final : public Component {
public:
    void Describe(Fields& fields) override;

    /// A random point of it, in the world.
    Vec2 GetPoint() const;

private:
    Vec2 size{0};
    Vec2 offset{0};
};

} // namespace Com::Pelvanto::Nyra::Map
