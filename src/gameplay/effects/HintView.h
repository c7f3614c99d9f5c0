#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"

namespace Platform {
class SpriteRenderer;
}

namespace Com::Pelvanto::Nyra::Gameplay {

class CameraManager;
class CircleEffect;
class HintButtonView;

/// Flies a light from the hint button to an object, with the camera after it, and leaves a ring there.
class HintView final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Rings every rectangle; the light flies to the first.
    void ShowHint(CameraManager& camera, std::vector<Rect> bounds);
    /// Safe at any moment: in mid-flight the player gets the camera back where it is.
    void HideHint();

private:
    Task<> AnimateIcon(std::vector<Rect> bounds);
    void ShowCircles(const std::vector<Rect>& bounds) const;

    std::vector<Ref<CircleEffect>> activeHints;
    Ref<Node> icon;
    Ref<SpriteRenderer> iconImage;
    Ref<HintButtonView> hintButton;
    /// Set while the light flies.
    Ref<CameraManager> follower;
    Lifetime hint;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
