/*
 * Draws a ribbon as one quad between each two neighbouring points. Draw changes the list's
 * transform and blend without putting them back, so its caller has to save the state around it.
 */
#include "platform/render/LineRenderer.h"

#include "platform/assets/AssetFields.h"
#include "platform/scene/Fields.h"

namespace Platform {

NYRA_COMPONENT(LineRenderer)

void LineRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Optional("points", points);
    fields.Optional("sprite", sprite);
    fields.Optional("width", width);
    fields.Optional("color", color);
    fields.Optional("blend", blend);
    fields.Optional("worldSpace", worldSpace);
}

void LineRenderer::Draw(DrawList& list) {
    if (points.size() < 2 || (sprite && !sprite->IsLoaded())) {
        return;
    }
    const int last = static_cast<int>(points.size()) - 1;
    const auto edge = [&](int index, float side) {
        // Runs from the previous point to the next, clamped at the ends, so quads that meet at a
        // point share both corners there. Depth is ignored.
        const Vec2 along = Normalized(Vec2(points[std::min(index + 1, last)] - points[std::max(index - 1, 0)]));
        const Vec2 fraction(static_cast<float>(index) / static_cast<float>(last), side);
        // With width 0.1 and a line running along x, sides 0 and 1 lie at y -0.05 and +0.05.
        return Vertex{points[index] + Vec3(-along.y, along.x, 0) * width * (side - 0.5F),
                      sprite ? sprite->Uv(fraction) : Vec2(), color};
    };
    if (worldSpace) {
        list.SetTransform(Mat4(1));
    }
    list.SetBlend(blend);
    for (int index = 0; index < last; ++index) {
        list.AddQuads(sprite ? sprite->GetTexture() : nullptr,
                      std::array{edge(index, 0), edge(index, 1), edge(index + 1, 1), edge(index + 1, 0)});
    }
}

} // namespace Platform
