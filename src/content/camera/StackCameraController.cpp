/*
 * Finds the node's camera and keeps its layers as they are at creation, which is what CullCamera
 * later restores.
 */
#include "content/camera/StackCameraController.h"

#include "platform/scene/Registry.h"

namespace Com::Pelvanto::Nyra::CameraSystem {

NYRA_COMPONENT(StackCameraController)

void StackCameraController::OnCreate() {
    cam = GetNode().Require<Camera>();
    cullingMask = cam->CullingMask();
}

} // namespace Com::Pelvanto::Nyra::CameraSystem
