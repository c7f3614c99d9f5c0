#include "platform/render/gl/Occlusion.h"

namespace Platform {
namespace {

/// Saving fewer pixels than this is not worth more triangles.
constexpr float WorthwhileArea = 2000;
/// Cells of the grid along each side, so that a row of them fills one `Cells`.
constexpr int GridSide = 8;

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
    coverCells.clear();
    kept.clear();
    area = {};
    for (const Piece& piece : pieces) {
        area = area.IsEmpty() ? piece.bounds : area.Union(piece.bounds);
    }
    cellsPerPixel = static_cast<float>(GridSide) / glm::max(area.Size(), Vec2(1));
    for (const Piece& piece : pieces | std::views::reverse) {
        if (piece.batch->shapeOf != Paint::NoMask) {
            kept.push_back(piece);
        } else if (!piece.upright || !IsWorthwhile(piece.bounds)) {
            Keep(piece, piece.bounds, covers.size());
        } else {
            // Its own hollow middle hides nothing beneath it, so it is cut away from the piece like a cover.
            const std::size_t coverCount = covers.size();
            AddCover(piece.sprite != nullptr ? WholePixelsIn(piece.ToPixels(piece.sprite->hollow)) : Rect());
            Keep(piece, piece.bounds, covers.size());
            covers.resize(coverCount);
            coverCells.resize(coverCount);
            if (const Rect cover = CoverOf(piece); IsWorthwhile(cover)) {
                AddCover(cover);
            }
        }
    }
    std::ranges::reverse(kept);
    return kept;
}

Occlusion::Cells Occlusion::CellsOf(const Rect& rect) const {
    // Rounded outwards, so that two rectangles that overlap always share a cell.
    const auto index = [](float at) { return static_cast<int>(std::clamp(at, 0.0F, GridSide - 1.0F)); };
    const Vec2 low = (rect.Min() - area.Min()) * cellsPerPixel;
    const Vec2 high = (rect.Max() - area.Min()) * cellsPerPixel;
    const unsigned columns = (2U << index(high.x)) - (1U << index(low.x));
    Cells cells = 0;
    for (int row = index(low.y); row <= index(high.y); ++row) {
        cells |= static_cast<Cells>(columns) << (row * GridSide);
    }
    return cells;
}

void Occlusion::AddCover(const Rect& cover) {
    covers.push_back(cover);
    coverCells.push_back(CellsOf(cover));
}

void Occlusion::Keep(const Piece& piece, const Rect& part, std::size_t coverCount) {
    const Cells cells = CellsOf(part);
    while (coverCount > 0) {
        if ((coverCells[--coverCount] & cells) == 0) {
            continue;
        }
        const Rect cover = covers[coverCount];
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
