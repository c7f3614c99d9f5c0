#pragma once

#include "bake/art/Raster.h"
#include "bake/pictures/Placement.h"

namespace Bake::Pictures {

/// Recasts the prop in the material that the placement names.
void ApplyFinish(Art::Raster& prop, const Placement& placement);
/// Makes a drawing of the prop set, which is as bright as sweets, fit to stand beside our own.
void ToneDown(Art::Raster& prop, float saturation);

} // namespace Bake::Pictures
