/*
 * Captures the world into a blurred sprite and stretches it over the camera's view. ShowBlur
 * clears the old still, takes a new one and leaves Reveal to show it later in the frame. The
 * renderer's sprite doubles as the state: while one is set, every late update fits it to the view
 * again.
 */
#include "content/camera/BlurEffect.h"

#include "platform/async/Wait.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::CameraSystem {

NYRA_COMPONENT(BlurEffect)

void BlurEffect::Describe(Fields& fields) {
    settings.Describe(fields);
    fields.Required("spriteRenderer", spriteRenderer);
    fields.Required("cam", cam);
    fields.Optional("additionalCams", additionalCams);
}

void BlurEffect::ShowBlur() {
    // The old still lies in the world, so it has to be off before the cameras capture again.
    HideBlur();
    std::vector<Camera*> cameras;
    cameras.reserve(additionalCams.size());
    for (const Ref<Camera>& camera : additionalCams) {
        cameras.push_back(&*camera);
    }
    if (cameras.empty()) {
        cameras.push_back(&*cam);
    }
    Reveal(settings.TakeSnapshot(cameras, *cam)).Forget();
}

void BlurEffect::HideBlur() {
    spriteRenderer->SetActive(false);
    spriteRenderer->SetSprite(nullptr);
}

void BlurEffect::OnStart() {
    if (!spriteRenderer->GetSprite()) {
        HideBlur();
    }
}

void BlurEffect::OnLateUpdate() {
    if (spriteRenderer->GetSprite()) {
        CoverView();
    }
}

Task<> BlurEffect::Reveal(SpritePtr snapshot) {
    spriteRenderer->SetSprite(snapshot);
    co_await Yield(Phase::LastPostLateUpdate);
    // A HideBlur or a newer ShowBlur during the wait has changed the sprite, and this reveal then
    // does nothing.
    if (spriteRenderer->GetSprite() == snapshot) {
        CoverView();
        spriteRenderer->SetActive(true);
    }
}

/// The window may be resized while the still is shown.
void BlurEffect::CoverView() const {
    spriteRenderer->GetNode().SetPosition(Vec3(Vec2(cam->GetNode().Position()), 0));
    // The orthographic size is half the view's height: at size 5 and aspect 2 the sprite becomes
    // 20 by 10.
    spriteRenderer->SetSize(Vec2(cam->Aspect(), 1) * 2.0F * cam->OrthographicSize());
}

} // namespace Com::Pelvanto::Nyra::CameraSystem
