#pragma once

#include "platform/render/DrawList.h"

#include <span>
#include <vector>

namespace Platform {

class Camera;

/// What one camera, or the overlays, showed at one moment. It keeps its textures alive and refers to no node.
struct Pass {
    /// One pass for each camera, in the order given, for a target of `targetSize` pixels.
    static std::vector<Pass> Record(std::span<Camera* const> cameras, Vec2 targetSize);
    /// Everything on the screen: the cameras that have no target texture, then the overlays.
    static std::vector<Pass> RecordScreen();

    std::optional<Color> background;
    DrawList list;
};

} // namespace Platform
