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
    void Describe(Fields& fields) override;

    /// Shows the hand tapping, after `delay` seconds of game time.
    void Show(float delay = 0);
    /// Puts the fingertip on a world position, and turns the hand so that it stays on the screen.
    void AimAt(Vec2 position) const;
    /// On a node of a canvas: its middle, or beside the words if it is a wide button.
    void AimAt(const Node& target) const;

    /// Shows the hand sliding without end from one world position to another.
    void Sweep(Vec3 from, Vec3 to, float seconds, Ease ease, LoopType loopType = LoopType::Restart);

    /// Also calls off a delayed show.
    void Hide();
    void KillClickLoop() { showing.Reset(); }
    bool IsTapping() const;

private:
    void OnDisable() override { KillClickLoop(); }
    void Reset();
    void ShowClickLoop();

    Ref<Image> clickImage;
    Ref<Node> handImage;
    Lifetime showing;
};

} // namespace Com::Pelvanto::Nyra::Tutorial
