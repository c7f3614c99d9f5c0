#pragma once

#include "core/util/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Image;
}

namespace Com::Pelvanto::Nyra::Tutorial {

/// The pointing hand. Its node's position is the fingertip.
class HandView final : public Component {
public:
    using Placement = std::function<void(Node& hand)>;

    void Describe(Fields& fields) override;

    /// Shows the hand tapping where `setHandTransform` puts it, after `delay` seconds of game time.
    void Show(const Placement& setHandTransform, float delay = 0);

    /// Shows the hand sliding without end from one world position to another.
    void Sweep(Vec3 from, Vec3 to, float seconds, Ease ease, LoopType loopType = LoopType::Restart);

    /// Also calls off a delayed show.
    void Hide();
    void KillClickLoop() { showing.Reset(); }
    bool IsTapping() const;

private:
    void OnDisable() override { KillClickLoop(); }
    void Place(const Placement& setHandTransform);
    void ShowClickLoop();

    Ref<Image> clickImage;
    Ref<Node> handImage;
    Lifetime showing;
};

} // namespace Com::Pelvanto::Nyra::Tutorial
