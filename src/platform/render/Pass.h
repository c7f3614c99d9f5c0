#pragma once

#include "platform/render/DrawList.h"

namespace Platform {

/// What one camera, or the overlays, showed at one moment. It keeps its textures alive and refers to no node.
struct Pass {
    std::optional<Color> background;
    DrawList list{Mat4(1), {}};
};

} // namespace Platform
