#pragma once

#include "core/util/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tweens.h"

namespace Com::Pelvanto::Nyra::Dashboard {

/// Shakes a sign every few seconds, while it is enabled.
class SoonAnimation final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { anim.Kill(); }

    Ref<Node> soonTransform;
    float animationTime = 1;
    float animationDelay = 5;
    Tweens::Shake shake{.strength = 90};
    Tween anim;
};

} // namespace Com::Pelvanto::Nyra::Dashboard
