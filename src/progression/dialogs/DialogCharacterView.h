#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Task.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Image;
}

namespace Com::Pelvanto::Nyra::PopupSystem {

/// The figure on one side of a dialog, anchored to that side's edge of the screen.
class DialogCharacterView final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Off the screen at once, as a listener.
    void ResetCharacter();
    /// Slides in with that picture, after sliding out if it shows another. A null picture shows nobody.
    Task<> ChangeCharacter(SpritePtr sprite);
    Tween SlideOut();
    /// The speaker is larger and brighter than the listener.
    Tween SetSpeaking(bool speaking);

private:
    Tween SlideTo(float inwards);
    Vec3 ScaleOf(bool speaking) const;

    Ref<Image> image;
    /// The right one is mirrored, to face the left one.
    bool isRight = false;
    /// Reset with the view.
    Lifetime motion;
};

} // namespace Com::Pelvanto::Nyra::PopupSystem
