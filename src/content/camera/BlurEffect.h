#pragma once

#include "content/camera/BlurSettings.h"
#include "core/util/Prelude.h"
#include "platform/async/Task.h"
#include "platform/render/SpriteRenderer.h"

namespace Com::Pelvanto::Nyra::CameraSystem {

/// Lays a blurred still of the scene's camera over the world itself.
class BlurEffect final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Takes the snapshot at once and shows it at the end of the frame, unless it was hidden or replaced by then.
    void ShowBlur();
    /// Also frees the snapshot.
    void HideBlur();

private:
    void OnStart() override;
    void OnLateUpdate() override;
    Task<> Reveal(SpritePtr snapshot);
    void CoverView() const;

    BlurSettings settings;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Camera> cam;
    /// When there are any, they make the snapshot in place of `cam`.
    std::vector<Ref<Camera>> additionalCams;
};

} // namespace Com::Pelvanto::Nyra::CameraSystem
