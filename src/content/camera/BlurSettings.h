#pragma once

#include "core/util/Prelude.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"

namespace Com::Pelvanto::Nyra::CameraSystem {

/// How a blurred snapshot is made.
struct BlurSettings {
    /// The sampling distance of the first pass, in texels; each further pass uses one less.
    int passes = 2;
    /// The number of passes. With 0 the snapshot stays sharp.
    int count = 3;
    /// The snapshot's size, as a fraction of the camera's.
    float scale = 0.3F;

    void Describe(Fields& fields);

    /// A still of what `cameras` see now, as a sprite that spans the view of `view`.
    SpritePtr TakeSnapshot(std::span<Camera* const> cameras, const Camera& view) const;
};

} // namespace Com::Pelvanto::Nyra::CameraSystem
