#pragma once

#include "core/util/Prelude.h"
#include "platform/scene/Component.h"

namespace Com::Pelvanto::Nyra::UI {

/// Moves its node, a backdrop, along with a horizontally scrolled content but more slowly, never showing its edge.
class ScrollParallax final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnLateUpdate() override;

    Ref<Node> targetContent;
    Ref<Node> targetViewport;
    float speedRatio = 0.5F;
};

} // namespace Com::Pelvanto::Nyra::UI
