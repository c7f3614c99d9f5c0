/*
 * Places a quad or triangle in the target's pixels and works out there how much of it can show.
 * The constructor projects the corners once, then settles the bounds and whether the piece is
 * upright, and the other methods build on those results. Mapping a texture area and cutting
 * interpolate between two opposite corners, so they hold for upright pieces alone, while density
 * and reach go through a matrix between texels and pixels.
 */
#include "platform/render/gl/Piece.h"

#include <glm/gtc/matrix_access.hpp>

namespace Platform {
namespace {

/// Whether the points go round an upright rectangle, first along y.
bool IsRectangle(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    return b == Vec2(a.x, c.y) && d == Vec2(c.x, a.y);
}

/// Leaves the sides that a cut does not move exactly where they were, so that no crack opens beside a neighbour.
Vec2 SnapToEnds(Vec2 fraction) {
    // A fraction of 0.999995 becomes 1, and mixing by exactly 0 or 1 gives back the original
    // corner without rounding.
    constexpr float Rounding = 1e-5F;
    const Vec2 end = glm::round(fraction);
    return glm::mix(fraction, end, glm::lessThan(glm::abs(fraction - end), Vec2(Rounding)));
}

} // namespace

// Only the address of the batch is kept, so the batch must outlive the piece.
Piece::Piece(const DrawList::Batch& batch, const Corners& corners, const Rect& viewport)
    : batch(&batch), corners(corners) {
    bool behindCamera = false;
    bool even = true;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Vec4& position = corners[index].clipPosition;
        points[index] = viewport.At((Vec2(position) / position.w + 1.0F) / 2.0F);
        behindCamera |= position.w <= 0;
        even &= position.w == 1 && corners[index].color == corners[0].color;
    }
    const auto [a, b, c, d] = points;
    // A corner with w at or below zero has no true place on the target, so the points cannot bound
    // the piece and the whole viewport stands in.
    bounds = behindCamera ? viewport
                          : Rect::FromCorners(glm::min(glm::min(a, b), glm::min(c, d)),
                                              glm::max(glm::max(a, b), glm::max(c, d)));
    bounds = bounds.Intersection(viewport).Intersection(ClipArea(batch.paint).value_or(viewport));
    // The tests are exact because a cut rebuilds all four corners from the first and third. It
    // also starts at the top left whichever way the original ran, which may turn the winding
    // round, so culled pieces are left out.
    upright = even && !batch.paint.cullBackFaces && IsRectangle(a, b, c, d) &&
              IsRectangle(corners[0].uv, corners[1].uv, corners[2].uv, corners[3].uv);
}

Vec2 Piece::Density() const {
    const glm::mat2 pixels(points[1] - points[0], points[2] - points[0]);
    const Vec2 size = batch->paint.texture->Size();
    const glm::mat2 texels((corners[1].uv - corners[0].uv) * size, (corners[2].uv - corners[0].uv) * size);
    // A quad without area has no inverse, so the whole texture counts as falling on one pixel.
    if (!std::isnormal(glm::determinant(pixels))) {
        return size;
    }
    // Each column is the step in texels for one pixel along x or y: 256 texels across 64 pixels
    // give 4.
    const glm::mat2 slopes = texels * glm::inverse(pixels);
    return {glm::length(slopes[0]), glm::length(slopes[1])};
}

Rect Piece::ToPixels(const Rect& uv) const {
    const Vec2 span = corners[2].uv - corners[0].uv;
    if (uv.IsEmpty() || span.x == 0 || span.y == 0) {
        return {};
    }
    // With uv from 0 to 1 over pixels 100 to 300, uv 0.25 to 0.5 lands on 150 to 200. A mirrored
    // texture swaps the ends, hence the sorting below.
    const Vec2 from = glm::mix(points[0], points[2], (uv.Min() - corners[0].uv) / span);
    const Vec2 to = glm::mix(points[0], points[2], (uv.Max() - corners[0].uv) / span);
    return Rect::FromCorners(glm::min(from, to), glm::max(from, to)).Intersection(bounds);
}

Piece Piece::Cut(const Rect& part) const {
    constexpr std::array<Vec2, 4> Round{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
    Piece cut = *this;
    cut.bounds = part;
    for (std::size_t index = 0; index < Round.size(); ++index) {
        cut.points[index] = part.At(Round[index]);
        const Vec2 fraction = SnapToEnds((cut.points[index] - points[0]) / (points[2] - points[0]));
        const Vec2 position = glm::mix(Vec2(corners[0].clipPosition), Vec2(corners[2].clipPosition), fraction);
        cut.corners[index].clipPosition = {position, corners[0].clipPosition.z, 1};
        cut.corners[index].uv = glm::mix(corners[0].uv, corners[2].uv, fraction);
    }
    return cut;
}

Rect Piece::Reaching(float reach) const {
    constexpr float Rounding = 1e-3F;
    const Vec2 size = batch->paint.texture->Size();
    // Only a parallelogram that lies flat on the target maps its texels to pixels in the same way everywhere.
    const bool flat =
        std::ranges::all_of(corners, [](const auto& corner) { return corner.clipPosition.w == 1; }) &&
        glm::all(glm::lessThan(glm::abs(points[0] + points[2] - points[1] - points[3]), Vec2(Rounding))) &&
        glm::all(glm::lessThan(glm::abs((corners[0].uv + corners[2].uv - corners[1].uv - corners[3].uv) * size),
                               Vec2(Rounding)));
    const glm::mat2 texels((corners[1].uv - corners[0].uv) * size, (corners[2].uv - corners[0].uv) * size);
    // The full bounds still hold all that shows, so they serve wherever there is no single map to
    // invert.
    if (!flat || !std::isfinite(reach) || !std::isnormal(glm::determinant(texels))) {
        return bounds;
    }
    const glm::mat2 toPixels = glm::mat2(points[1] - points[0], points[2] - points[0]) * glm::inverse(texels);
    const Vec2 middle = points[0] + toPixels * ((Vec2(0.5F) - corners[0].uv) * size);
    // A circle of texels reaches as far along each of the screen's axes as that row of the map is long.
    const Vec2 extent = reach * Vec2(glm::length(glm::row(toPixels, 0)), glm::length(glm::row(toPixels, 1)));
    // A picture 100 texels square, drawn one to one but turned by 45 degrees, has bounds about 141
    // pixels wide; a reach of 50 cuts them to 100.
    return bounds.Intersection(Rect::FromCenter(middle, 2.0F * extent));
}

std::optional<Rect> ClipArea(const Paint& paint) {
    // A soft clip fades to nothing at its edge, within the scissor.
    return paint.clipSoftness == Vec2() ? paint.clip.transform(ScissorOf) : paint.clip;
}

// A clip from 0 to 100 with a softness of 10 leaves 10 to 90 untouched.
std::optional<Rect> UnclippedArea(const Paint& paint) {
    if (paint.clipSoftness == Vec2()) {
        return ClipArea(paint);
    }
    return paint.clip.transform([&paint](const Rect& clip) {
        return Rect::FromCorners(clip.Min() + paint.clipSoftness, clip.Max() - paint.clipSoftness);
    });
}

} // namespace Platform
