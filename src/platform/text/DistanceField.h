#pragma once

#include "platform/render/Bitmap.h"

namespace Platform {

/// Turns the smooth-edged picture of a shape, `width` wide, into one `oversampling` times smaller whose alpha is the
/// distance to the shape's outline, on the scale of DistanceEdge.
Bitmap MakeDistanceField(std::span<const std::uint8_t> coverage, int width, int oversampling);

} // namespace Platform
