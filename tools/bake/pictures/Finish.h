#pragma once

#include "bake/art/Raster.h"
#include "bake/pictures/Placement.h"

namespace Bake::Pictures {

/// Takes the toy-shop gloss off a prop: recasts it in the placement's material, or else tones its own colours down
/// to `saturation`. Throws if there is no such material.
void ApplyFinish(Art::Raster& prop, const Placement& placement, float saturation);

} // namespace Bake::Pictures
