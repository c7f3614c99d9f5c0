#pragma once

#include "core/util/Prelude.h"
#include "platform/render/Camera.h"

/// The cameras that have an enabled StackCameraController: those that a popup may blur and switch off.
namespace Com::Pelvanto::Nyra::CameraSystem::StaticCameraStack {

/// Those that are no deeper than `lastCamera`, lowest depth first.
std::vector<Camera*> GetCameras(const Camera& lastCamera);

/// Culls those below `lastCamera` and restores the others; with `enable` false, restores them all.
void CullBelowCameraControllers(const Camera& lastCamera, bool enable);

} // namespace Com::Pelvanto::Nyra::CameraSystem::StaticCameraStack
