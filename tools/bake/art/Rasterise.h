#pragma once

#include "bake/art/Raster.h"

namespace Bake::Art {

/// Draws self-contained SVG text, fitted into `width` by `height` pixels. Only `window` of those pixels is made, or
/// all of them when it is empty. Throws on broken SVG. Safe on any thread.
Raster Rasterise(std::string_view svg, int width, int height, Area window = {});

} // namespace Bake::Art
