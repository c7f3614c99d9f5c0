#pragma once

#include "bake/art/Raster.h"
#include "bake/pictures/Placement.h"

namespace Bake::Pictures {

class PropStore;

/// Painted pixels for each pixel of a room, so that it stays sharp when the player zooms in.
inline constexpr float PaintScale = 1.5F;

/// A prop, posed, shaded and given its shadow. Both rasters have one size and start at x, y in the painted picture.
struct Figure {
    const Placement* placement = nullptr;
    Art::Raster body;
    Art::Raster shadow;
    int x = 0;
    int y = 0;

    /// The placement must outlive the figure.
    static Figure Draw(const Placement& placement, float saturation, const PropStore& props);

    /// The body over its shadow.
    Art::Raster Whole() const;
    /// Erases what `cover`, placed at `coverX`, `coverY` in the painted picture, hides.
    void HideUnder(const Art::Raster& cover, int coverX, int coverY);
    /// The box around the body, in the painted picture.
    Art::Area Bounds() const;
};

} // namespace Bake::Pictures
