#pragma once

#include "bake/art/Raster.h"

#include <glm/glm.hpp>

namespace Bake::Pictures {

/// A colour with channels from 0 to 1, not premultiplied.
using Rgb = glm::vec3;

/// The pixel as it would look over black.
inline Rgb OverBlack(Art::Pixel pixel) {
    return Rgb(pixel.red, pixel.green, pixel.blue) / 255.0F;
}

/// Replaces the pixel's colour with what `change` makes of it, keeping its alpha.
void Recolour(Art::Pixel& pixel, const auto& change) {
    if (pixel.alpha == 0) {
        return;
    }
    const float alpha = pixel.alpha;
    const Rgb changed = glm::clamp(change(OverBlack(pixel) * (255 / alpha)), 0.0F, 1.0F) * alpha + 0.5F;
    pixel.red = static_cast<std::uint8_t>(changed.r);
    pixel.green = static_cast<std::uint8_t>(changed.g);
    pixel.blue = static_cast<std::uint8_t>(changed.b);
}

} // namespace Bake::Pictures
