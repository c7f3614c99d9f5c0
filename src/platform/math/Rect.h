#pragma once

#include "platform/math/Math.h"

namespace Platform {

/// An upright rectangle, given by its lowest corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static Rect FromCenter(Vec2 center, Vec2 size) { return FromCorners(center - size / 2.0F, center + size / 2.0F); }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return At({0.5F, 0.5F}); }
    /// The point at a fraction of the width and of the height.
    Vec2 At(Vec2 fraction) const { return Min() + Size() * fraction; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }

    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }

    Rect Intersection(const Rect& other) const {
        const Vec2 min = glm::max(Min(), other.Min());
        return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
    }

    Rect Union(const Rect& other) const {
        return FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }

    /// The upright rectangle around this one's corners, once `move` has carried each of them somewhere else.
    template <class Move>
    Rect Mapped(Move move) const {
        const auto corner = [&](Vec2 fraction) { return FromCenter(move(At(fraction)), {}); };
        return corner({0, 0}).Union(corner({0, 1})).Union(corner({1, 0})).Union(corner({1, 1}));
    }

    bool operator==(const Rect&) const = default;
};

} // namespace Platform
