#pragma once

#include "content/camera/BlurSettings.h"
#include "core/util/Prelude.h"
#include "platform/async/Task.h"
#include "platform/ui/Image.h"

namespace Com::Pelvanto::Nyra::CameraSystem {

/// Shows a blurred still of the camera stack in the full-screen image behind a popup.
class UIBlurEffect final : public Component {
public:
    void Describe(Fields& fields) override;

    Image& GetImage() const { return *image; }
    /// The camera of the popup canvas. Set it before the first ShowBlur.
    void SetUICamera(Ref<Camera> camera) { uiCamera = std::move(camera); }

    /// Takes the snapshot at once and shows it at the end of the frame, unless it was hidden or replaced by then.
    Task<> ShowBlur(bool includeLastCamera);
    /// Also frees the snapshot.
    void HideBlur();

private:
    BlurSettings settings;
    Ref<Image> image;
    Ref<Camera> uiCamera;
};

} // namespace Com::Pelvanto::Nyra::CameraSystem
