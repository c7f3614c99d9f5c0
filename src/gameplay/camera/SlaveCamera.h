#pragma once

#include "core/util/Prelude.h"
#include "platform/scene/Component.h"

namespace Platform {
class Camera;
}

namespace Com::Pelvanto::Nyra::Gameplay {

class CameraManager;

/// A second camera that pans and zooms with the level's, at a fixed distance from it.
class SlaveCamera final : public Component {
public:
    void Describe(Fields& fields) override;

    Camera& GetCamera() const { return *cam; }

private:
    void OnLateUpdate() override;

    Ref<Camera> cam;
    Ref<CameraManager> cameraManager;
    Vec2 offset{0};
};

} // namespace Com::Pelvanto::Nyra::Gameplay
