#pragma once

#include "core/util/Prelude.h"
#include "platform/render/Camera.h"

namespace Com::Pelvanto::Nyra::CameraSystem {

/// Puts its node's camera into the StaticCameraStack for as long as it is enabled.
class StackCameraController final : public Component {
public:
    Camera& GetCamera() const { return *cam; }

    /// Makes the camera draw nothing, or again the layers that it had when this was created.
    void CullCamera(bool enable) const { cam->SetCullingMask(enable ? LayerMask::Of() : cullingMask); }

private:
    void OnCreate() override;

    Ref<Camera> cam;
    LayerMask cullingMask;
};

} // namespace Com::Pelvanto::Nyra::CameraSystem
