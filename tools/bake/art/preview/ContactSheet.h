#pragma once

#include "bake/art/Raster.h"

namespace Bake::Art {

/// A picture with the name to print under it.
struct Captioned {
    std::string caption;
    Raster picture;
};

/// Lays pictures out in rows of at most `width` pixels, each over its caption.
Raster ContactSheet(const std::vector<Captioned>& entries, int width, Pixel background);

} // namespace Bake::Art
