/*
 * Tests colliders for overlap with Box2D's distance function alone, without bodies or a Box2D
 * world. Each test calls InWorld, which builds the convex pieces afresh from the node's present
 * transform, as world points with a rounding radius. Two colliders overlap when a piece of one
 * touches a piece of the other. The Physics queries filter all of the world's colliders through
 * FindColliders.
 */
#include "platform/physics/Collider.h"

#include "platform/scene/Fields.h"
#include "platform/scene/World.h"

#include <box2d/b2_distance.h>

namespace Platform {
namespace {

std::vector<b2Vec2> ToBox2d(const std::vector<Vec2>& points) {
    std::vector<b2Vec2> converted;
    converted.reserve(points.size());
    for (const Vec2& point : points) {
        converted.emplace_back(point.x, point.y);
    }
    return converted;
}

template <class Test>
std::vector<Collider*> FindColliders(LayerMask layers, Test hits) {
    std::vector<Collider*> colliders = World::Get().FindAll<Collider>();
    std::erase_if(colliders, [&](const Collider* collider) {
        // The cheap checks come first, so shapes are built only for enabled colliders on a wanted
        // layer.
        return !collider->IsActiveAndEnabled() || !layers.Has(collider->GetNode().GetLayer()) || !hits(*collider);
    });
    return colliders;
}

} // namespace

NYRA_COMPONENT(Collider)

void Collider::Describe(Fields& fields) {
    fields.Optional("offset", offset);
    fields.Optional("size", size);
    fields.Optional("radius", radius);
    fields.Optional("pieces", pieces);
}

Rect Collider::Bounds() const {
    // Starts without a value, because a Rect at zero would stretch the bounds to the world's
    // origin.
    std::optional<Rect> bounds;
    for (const Convex& shape : InWorld()) {
        for (const Vec2& point : shape.points) {
            const Rect around = Rect::FromCenter(point, Vec2(2 * shape.radius));
            bounds = bounds ? bounds->Union(around) : around;
        }
    }
    return bounds.value_or(Rect::FromCenter(GetNode().Position(), Vec2(0)));
}

bool Collider::Overlaps(Vec2 center, float reach) const {
    // A circle is a single point with a radius.
    return Touches({{center}, reach});
}

bool Collider::Overlaps(const Collider& other) const {
    return std::ranges::any_of(other.InWorld(), [this](const Convex& shape) { return Touches(shape); });
}

bool Collider::Convex::Touches(const Convex& other) const {
    constexpr float Slack = 1e-4F;
    const std::vector<b2Vec2> own = ToBox2d(points);
    const std::vector<b2Vec2> others = ToBox2d(other.points);
    b2DistanceInput input{};
    // The proxies get no radius of their own; both radii are added in the comparison below. The
    // points are already in world space, hence the identity transforms.
    input.proxyA.Set(own.data(), static_cast<int>(own.size()), 0);
    input.proxyB.Set(others.data(), static_cast<int>(others.size()), 0);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    b2SimplexCache cache{};
    b2DistanceOutput output{};
    b2Distance(&output, &cache, &input);
    // The slack lets shapes that just touch count despite rounding, such as two circles of radius
    // 1 with centres 2 apart.
    return output.distance <= radius + other.radius + Slack;
}

std::vector<Collider::Convex> Collider::InWorld() const {
    const Node& node = GetNode();
    const Vec2 scale = glm::abs(Vec2(node.WorldScale()));
    std::vector<Convex> shapes;
    const auto add = [&](std::vector<Vec2> points) {
        for (Vec2& point : points) {
            point = node.ToWorld(Vec3(point + offset, 0));
        }
        // The distance function needs at least one point, so an empty piece is left out.
        if (!points.empty()) {
            // The radius stays round under uneven scale by taking the larger factor: 1 at a scale
            // of 2 by 3 becomes 3.
            shapes.push_back({std::move(points), radius * std::max(scale.x, scale.y)});
        }
    };
    // Pieces replace the box, and size then has no effect.
    if (pieces.empty()) {
        const Vec2 half = size / 2.0F;
        add({-half, {half.x, -half.y}, half, {-half.x, half.y}});
    }
    std::ranges::for_each(pieces, add);
    return shapes;
}

bool Collider::Touches(const Convex& shape) const {
    return std::ranges::any_of(InWorld(), [&shape](const Convex& own) { return own.Touches(shape); });
}

std::vector<Collider*> Physics::OverlapCircle(Vec2 center, float radius, LayerMask layers) {
    return FindColliders(layers, [&](const Collider& other) { return other.Overlaps(center, radius); });
}

std::vector<Collider*> Physics::Overlapping(const Collider& collider, LayerMask layers) {
    return FindColliders(layers,
                         [&](const Collider& other) { return &other != &collider && other.Overlaps(collider); });
}

} // namespace Platform
