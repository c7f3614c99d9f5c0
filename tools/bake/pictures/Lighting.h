#pragma once

#include "bake/art/Raster.h"

namespace Bake::Pictures {

/// A room's light, which falls on the room and on everything in it alike.
class Lighting {
public:
    /// `light` multiplies, with middle grey changing nothing; `glow` is then screened over. Both cover the picture.
    Lighting(Art::Raster light, Art::Raster glow) : light(std::move(light)), glow(std::move(glow)) {}

    /// Lights `raster`, whose top left corner is at x, y in the picture.
    void Apply(Art::Raster& raster, int x, int y) const;

private:
    Art::Raster light;
    Art::Raster glow;
};

} // namespace Bake::Pictures
