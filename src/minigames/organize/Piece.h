#pragma once

#include "core/util/Prelude.h"
#include "platform/inject/Container.h"
#include "platform/scene/Component.h"

namespace Revizidur::AudioSystem {
class ISoundController2d;
}

namespace Com::Pelvanto::Organize {

/// A piece of clutter, which glides on when it is let go. Its node needs a SpriteRenderer and a Collider.
class Piece final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// The topmost piece at a point of the world, or null.
    static Piece* At(Vec2 point);

    /// Otherwise it is scattered at the start.
    bool HasFixedPlace() const { return !randomPosition; }

    /// Picks it up above all others, or drops it on top of those that it touches.
    void SetDragging(bool dragging);
    void FadeOut() const;

private:
    void OnStart() override;
    void OnLateUpdate() override;
    int Order() const;
    void SetOrder() const;
    void ApplyInertia(float seconds);

    bool randomPosition = true;
    Service<Revizidur::AudioSystem::ISoundController2d> soundController;
    Vec2 prevPosition{0};
    Vec2 velocity{0};
    bool isDragging = false;
};

} // namespace Com::Pelvanto::Organize
