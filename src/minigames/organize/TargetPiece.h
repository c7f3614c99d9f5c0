#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Subject.h"
#include "platform/async/Task.h"
#include "platform/inject/Container.h"
#include "platform/scene/Component.h"
#include "platform/tween/Curve.h"

namespace Revizidur::AudioSystem {
class ISoundController2d;
}

namespace Com::Pelvanto::Organize {

/// What lies under the clutter. Its node needs a Collider.
class TargetPiece final : public Component {
public:
    /// It can be taken while this many pieces still touch it.
    static constexpr int MostOverlaps = 3;

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// Whether so few pieces still touch it that it can be taken.
    bool IsUncovered() const;

    /// Pops out.
    Task<> Hit();
    const Subject<>& OnHit() const { return onHit; }

private:
    float foundRotation = 2;
    float foundScale = 2;
    Curve ease;
    Service<Revizidur::AudioSystem::ISoundController2d> soundController;
    Subject<> onHit;
};

} // namespace Com::Pelvanto::Organize
