#pragma once

#include "platform/render/Drawable.h"
#include "platform/render/Sprite.h"

namespace Platform {

/// A ball around its node, wrapped in a map and lit from the viewer's upper left. Unturned, it shows the middle of the
/// map to a camera that looks along +z.
class SphereRenderer final : public Drawable {
public:
    void Describe(Fields& fields) override;

    float Radius() const { return radius; }
    /// The point of the surface, in the node's space, that shows a point of the map: (0, 0) is its bottom left.
    Vec3 PointAt(Vec2 mapFraction) const;

    void Draw(DrawList& list) override;

private:
    /// Longitude across and latitude up.
    SpritePtr sprite;
    float radius = 0.5F;
    Color color;
    /// How dark the side that is turned from the light gets, from 0 to 1.
    float shading = 0.6F;
};

} // namespace Platform
