#include "platform/render/gl/Occlusion.h"

namespace Platform {
namespace {

/// Saving fewer pixels than this is not worth more triangles.
constexpr float WorthwhileArea = 2000;

bool IsWorthwhile(const Rect& rect) {
    return !rect.IsEmpty() && rect.width * rect.height >= WorthwhileArea;
}

Rect WholePixelsIn(const Rect& rect) {
    return Rect::FromCorners(glm::ceil(rect.Min()), glm::floor(rect.Max()));
}

/// The part of the target that nothing shows through once the piece is drawn.
Rect CoverOf(const Piece& piece) {
    const Paint& paint = piece.batch->paint;
    if (piece.corners[0].color.a != UINT8_MAX || paint.blend != Blend::Normal || paint.mask != Paint::NoMask ||
        (paint.texture && piece.sprite == nullptr)) {
        return {};
    }
    const Rect solid = piece.sprite != nullptr ? piece.ToPixels(piece.sprite->solid) : piece.bounds;
    return WholePixelsIn(solid.Intersection(UnclippedArea(paint).value_or(solid)));
}

} // namespace

std::span<const Piece> Occlusion::Trim(std::span<const Piece> pieces) {
    covers.clear();
    kept.clear();
    for (const Piece& piece : pieces | std::views::reverse) {
        if (piece.batch->shapeOf != Paint::NoMask) {
            kept.push_back(piece);
        } else if (!piece.upright || !IsWorthwhile(piece.bounds)) {
            Keep(piece, piece.bounds, covers.size());
        } else {
            covers.push_back(piece.sprite != nullptr ? WholePixelsIn(piece.ToPixels(piece.sprite->hollow)) : Rect());
            Keep(piece, piece.bounds, covers.size());
            covers.back() = CoverOf(piece);
            if (!IsWorthwhile(covers.back())) {
                covers.pop_back();
            }
        }
    }
    std::ranges::reverse(kept);
    return kept;
}

void Occlusion::Keep(const Piece& piece, const Rect& part, std::size_t coverCount) {
    while (coverCount > 0) {
        const Rect cover = covers[--coverCount];
        if (Encloses(cover, part)) {
            return;
        }
        if (!piece.upright || !IsWorthwhile(part.Intersection(cover))) {
            continue;
        }
        const Vec2 low = glm::max(part.Min(), cover.Min());
        const Vec2 high = glm::min(part.Max(), cover.Max());
        for (const Rect& side :
             {Rect::FromCorners(part.Min(), {part.Max().x, low.y}), Rect::FromCorners({part.x, high.y}, part.Max()),
              Rect::FromCorners({part.x, low.y}, {low.x, high.y}),
              Rect::FromCorners({high.x, low.y}, {part.Max().x, high.y})}) {
            if (!side.IsEmpty()) {
                Keep(piece, side, coverCount);
            }
        }
        return;
    }
    kept.push_back(part == piece.bounds ? piece : piece.Cut(part));
}

} // namespace Platform
