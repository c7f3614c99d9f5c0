/*
 * Collects the cameras of the enabled controllers afresh at each call, so no list has to be kept
 * in step with them, and picks or culls them by depth.
 */
#include "content/camera/StaticCameraStack.h"

#include "content/camera/StackCameraController.h"
#include "platform/scene/World.h"

namespace Com::Pelvanto::Nyra::CameraSystem {

namespace {

std::vector<StackCameraController*> Controllers() {
    auto controllers = World::Get().FindAll<StackCameraController>();
    std::erase_if(controllers, [](const auto* controller) { return !controller->IsActiveAndEnabled(); });
    return controllers;
}

} // namespace

std::vector<Camera*> StaticCameraStack::GetCameras(const Camera& lastCamera) {
    std::vector<Camera*> cameras;
    for (const StackCameraController* controller : Controllers()) {
        if (controller->GetCamera().Depth() <= lastCamera.Depth()) {
            cameras.push_back(&controller->GetCamera());
        }
    }
    // For a last camera at depth 5, depths 5, 1, 7 and 3 give 1, 3, 5; equal depths keep the order
    // in which they were found.
    std::ranges::stable_sort(cameras, {}, &Camera::Depth);
    return cameras;
}

void StaticCameraStack::CullBelowCameraControllers(const Camera& lastCamera, bool enable) {
    for (const StackCameraController* controller : Controllers()) {
        // Called for the others too, with false, which undoes an earlier cull.
        controller->CullCamera(enable && controller->GetCamera().Depth() < lastCamera.Depth());
    }
}

} // namespace Com::Pelvanto::Nyra::CameraSystem
