/*
 * Puts a blurred still of the camera stack into an image, hiding the old one first and showing the
 * new one only after the frame's last phase.
 */
#include "content/camera/UIBlurEffect.h"

#include "content/camera/StaticCameraStack.h"
#include "platform/async/Wait.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::CameraSystem {

NYRA_COMPONENT(UIBlurEffect)

void UIBlurEffect::Describe(Fields& fields) {
    settings.Describe(fields);
    fields.Required("image", image);
    fields.State(uiCamera);
}

Task<> UIBlurEffect::ShowBlur(bool includeLastCamera) {
    HideBlur();
    std::vector<Camera*> cameras = StaticCameraStack::GetCameras(*uiCamera);
    if (!includeLastCamera) {
        // Leaves the popup's own camera out of the still; the cameras below it remain.
        std::erase(cameras, uiCamera.Get());
    }
    const SpritePtr snapshot = settings.TakeSnapshot(cameras, *uiCamera);
    image->SetSprite(snapshot);
    co_await Yield(Phase::LastPostLateUpdate);
    // The sprite serves as a ticket: if it was cleared or replaced during the wait, this call must
    // not switch the image on.
    if (image->GetSprite() == snapshot) {
        image->SetActive(true);
    }
}

void UIBlurEffect::HideBlur() {
    image->SetActive(false);
    image->SetSprite(nullptr);
}

} // namespace Com::Pelvanto::Nyra::CameraSystem
