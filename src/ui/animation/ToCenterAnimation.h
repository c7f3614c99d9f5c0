#pragma once

#include "core/util/Prelude.h"
#include "platform/scene/Component.h"

namespace Com::Pelvanto::Nyra::UI {

/// Whenever it is enabled, brings its parent to the front and moves and resizes its node from its first place to a
/// target.
class ToCenterAnimation final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override { Animate(); }
    void Animate();

    Ref<Node> finalPositionTarget;
    Vec2 finalSize;
    float tweenTime = 0.4F;
    Vec2 startPosition;
    Vec2 startSize;
    Lifetime animation;
};

} // namespace Com::Pelvanto::Nyra::UI
