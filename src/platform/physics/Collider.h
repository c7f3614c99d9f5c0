#pragma once

#include "platform/scene/Component.h"

namespace Platform {

/// A flat shape on a node, for taps and overlap queries. Its template gives one of `size` (a box), `radius` (a circle)
/// or `pieces` (lists of points, each standing for its convex hull), around `offset`, in the node's units.
class Collider final : public Component {
public:
    void Describe(Fields& fields) override;

    /// In the world, and good also while the node is inactive.
    Rect Bounds() const;

    bool Overlaps(Vec2 center, float reach = 0) const;
    bool Overlaps(const Collider& other) const;

private:
    /// The points within `radius` of the convex hull of `points`.
    struct Convex {
        std::vector<Vec2> points;
        float radius = 0;

        bool Touches(const Convex& other) const;
    };

    std::vector<Convex> InWorld() const;
    bool Touches(const Convex& shape) const;

    Vec2 offset{0};
    Vec2 size{0};
    float radius = 0;
    std::vector<std::vector<Vec2>> pieces;
};

/// Queries over the active and enabled colliders of the world. The hits come in the order of the hierarchy.
namespace Physics {

std::vector<Collider*> OverlapCircle(Vec2 center, float radius, LayerMask layers = {});

/// Every other collider that overlaps `collider`.
std::vector<Collider*> Overlapping(const Collider& collider, LayerMask layers = {});

} // namespace Physics
} // namespace Platform
