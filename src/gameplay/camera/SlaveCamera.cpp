/*
 * Copies the position and orthographic size of the manager's camera onto a second one in each late
 * update, shifted by a fixed offset.
 */
#include "gameplay/camera/SlaveCamera.h"

#include "gameplay/camera/CameraManager.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Gameplay {

NYRA_COMPONENT(SlaveCamera)

void SlaveCamera::Describe(Fields& fields) {
    fields.Required("cam", cam);
    fields.Required("cameraManager", cameraManager);
    fields.Required("offset", offset);
}

void SlaveCamera::OnLateUpdate() {
    const Camera& master = cameraManager->GetCamera();
    // The offset is flat, so the depth stays the master's.
    cam->GetNode().SetPosition(master.GetNode().Position() + Vec3(offset, 0));
    cam->SetOrthographicSize(master.OrthographicSize());
}

} // namespace Com::Pelvanto::Nyra::Gameplay
