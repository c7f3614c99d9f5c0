#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Task.h"
#include "platform/inject/Container.h"
#include "platform/scene/Component.h"

namespace Revizidur::AudioSystem {
class ISoundController2d;
}

namespace Com::Pelvanto::Puzzle {

/// A piece of the picture, with a sprite renderer and a collider. The template puts it where it belongs, and it
/// scatters itself when it starts.
class Piece final : public Component {
public:
    /// Above every piece that lies on the table.
    static constexpr int LiftedOrder = 1000;

    void Inject(Container& services) override;

    int Order() const;
    void SetOrder(int order) const;
    /// Lays it on top of the pieces that it overlaps.
    void SetOrder() const;

    Vec3 RightPosition() const { return rightPosition; }
    bool IsInRightPosition() const { return inRightPosition; }
    /// Locks it if it is near its place; true when this call did.
    bool CheckPosition();

private:
    void OnStart() override;
    Task<> Animate();

    Service<Revizidur::AudioSystem::ISoundController2d> soundController2d;
    Vec3 rightPosition{0};
    bool inRightPosition = false;
};

} // namespace Com::Pelvanto::Puzzle
