#pragma once

#include "bake/art/Raster.h"

#include <array>

namespace Bake {

/// A finished sprite, on its way into an atlas.
struct AtlasSprite {
    static constexpr float DefaultPixelsPerUnit = 100;

    std::string name;
    Art::Raster picture;
    /// Left, top, right, bottom, in design pixels.
    std::array<float, 4> border{};
    /// As fractions, from the bottom left.
    std::array<float, 2> pivot{0.5F, 0.5F};
    /// Design pixels for each unit of the world.
    float pixelsPerUnit = DefaultPixelsPerUnit;
    /// Pixels of the picture for each design pixel.
    float density = 1;

    /// Cuts the transparent margin away. The pivot stays on the same point of the drawing.
    void Trim();
};

} // namespace Bake
