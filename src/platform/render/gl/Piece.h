#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/gl/SpriteCache.h"

namespace Platform {

/// One quad of a draw list, or one triangle with its last corner twice, as it lies on the target.
struct Piece {
    using Corners = std::array<DrawList::PackedVertex, 4>;

    Piece(const DrawList::Batch& batch, const Corners& corners, const Rect& viewport);

    /// How many texels of its texture go to a pixel, along the screen's x and y.
    Vec2 Density() const;

    /// For an upright piece: where a part of its texture shows, and the piece cut down to a part of its bounds.
    Rect ToPixels(const Rect& uv) const;
    Piece Cut(const Rect& part) const;
    /// Its bounds, less what lies farther than `reach` texels from the middle of its texture, where a flat piece shows
    /// nothing. Such as the clear corners of a turned picture.
    Rect Reaching(float reach) const;

    const DrawList::Batch* batch;
    Corners corners;
    /// The corners in the target's pixels.
    std::array<Vec2, 4> points;
    /// What it can touch, within its clip.
    Rect bounds;
    /// Whether it is a rectangle of one colour with its sides, and its texture's, along the screen's.
    bool upright = false;

    /// Set for a packed texture.
    const SpriteCache::Entry* sprite = nullptr;
    int level = 0;
};

inline bool Encloses(const Rect& outer, const Rect& inner) {
    return glm::all(glm::lessThanEqual(outer.Min(), inner.Min())) &&
           glm::all(glm::lessThanEqual(inner.Max(), outer.Max()));
}

/// The whole pixels that the scissor test lets through.
inline Rect ScissorOf(const Rect& clip) {
    return Rect::FromCorners(glm::round(clip.Min()), glm::round(clip.Max()));
}

/// What the paint's clip lets through at all, in the target's pixels; none when it has no clip.
std::optional<Rect> ClipArea(const Paint& paint);
/// Where the paint's clip neither cuts nor fades anything; none when it has no clip.
std::optional<Rect> UnclippedArea(const Paint& paint);

} // namespace Platform
