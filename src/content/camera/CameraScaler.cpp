/*
 * Derives the camera's orthographic size from its aspect ratio and repeats this only when the
 * ratio differs from the one last fitted.
 */
#include "content/camera/CameraScaler.h"

#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::CameraSystem {

NYRA_COMPONENT(CameraScaler)

void CameraScaler::Describe(Fields& fields) {
    fields.Optional("pixelPerUnit", pixelPerUnit);
    fields.Optional("referenceResolution", referenceResolution);
    fields.Optional("matchWidthOrHeight", matchWidthOrHeight);
    fields.Optional("maxSize", maxSize);
}

void CameraScaler::SetSize() {
    auto& camera = GetNode().Require<Camera>();
    fittedAspect = camera.Aspect();
    // With the defaults and an aspect of 2, this blends 1300 and 1200 into 1250; the limits are
    // 1576 and 1300, so 1250 stays and the size is 6.25.
    const float wanted = Lerp(referenceResolution.x / fittedAspect, referenceResolution.y, matchWidthOrHeight);
    const float height = std::min({wanted, maxSize.y, maxSize.x / fittedAspect});
    camera.SetOrthographicSize(height / pixelPerUnit / 2);
}

void CameraScaler::OnUpdate() {
    if (GetNode().Require<Camera>().Aspect() != fittedAspect) {
        SetSize();
    }
}

} // namespace Com::Pelvanto::Nyra::CameraSystem
