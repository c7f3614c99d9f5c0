/*
 * Tiles a sprite over the node's rectangle by cutting `uvRect` along whole numbers, with a quad
 * for each piece. An empty `uvRect` draws nothing, which also keeps its size from being a zero
 * divisor.
 */
#include "platform/ui/RawImage.h"

#include "platform/assets/AssetFields.h"

namespace Platform {

NYRA_COMPONENT(RawImage)

void RawImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("sprite", sprite);
    fields.Optional("uvRect", uvRect);
}

void RawImage::Emit(DrawList& list, Color shade) {
    if (!sprite || !sprite->IsLoaded() || uvRect.IsEmpty()) {
        return;
    }
    // One quad for each repeat, since a sprite in an atlas cannot wrap.
    const Rect rect = GetNode().LocalRect();
    // Rounding outwards takes in repeats that show only in part: from 0.5 with a width of 2,
    // columns 0, 1 and 2 show a half, a whole and a half.
    for (int row = FloorToInt(uvRect.y); row < CeilToInt(uvRect.Max().y); ++row) {
        for (int column = FloorToInt(uvRect.x); column < CeilToInt(uvRect.Max().x); ++column) {
            const Vec2 origin(column, row);
            const Rect part = uvRect.Intersection(Rect::FromCorners(origin, origin + 1.0F));
            const auto corner = [&](Vec2 fraction) {
                const Vec2 uv = part.At(fraction);
                return Vertex{Vec3(rect.At((uv - uvRect.Min()) / uvRect.Size()), 0), sprite->Uv(uv - origin), shade};
            };
            list.AddQuads(sprite->GetTexture(),
                          std::array{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
        }
    }
}

} // namespace Platform
