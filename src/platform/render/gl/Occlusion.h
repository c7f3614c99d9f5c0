#pragma once

#include "platform/render/gl/Piece.h"

namespace Platform {

/// Cuts away what would be painted in vain: what lies under something opaque, and the clear middle of a frame. A screen
/// of panels on panels covers most pixels several times, and a software rasteriser pays for each.
class Occlusion {
public:
    /// Takes and gives pieces from back to front; their sprites must be loaded. The result is good until the next call.
    std::span<const Piece> Trim(std::span<const Piece> pieces);

private:
    /// A coarse grid over the target: a cover can only touch a part whose cells it shares, and most share none.
    using Cells = std::uint64_t;

    Cells CellsOf(const Rect& rect) const;
    /// Keeps what the first `coverCount` covers leave of `part` of the piece.
    void Keep(const Piece& piece, const Rect& part, std::size_t coverCount);
    void AddCover(const Rect& cover);

    /// In whole pixels, with the cells of each.
    std::vector<Rect> covers;
    std::vector<Cells> coverCells;
    std::vector<Piece> kept;
    Rect area;
    Vec2 cellsPerPixel;
};

} // namespace Platform
