#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"

namespace Com::Pelvanto::Pinata {

/// Grows its node out of another, which vanishes, into the pose that the template gave it.
class FinalStepAnimation final : public Component {
public:
    void Describe(Fields& fields) override;
    Task<> Animate();

private:
    float tweenTime = 0.4F;
    Ref<Node> target;
};

} // namespace Com::Pelvanto::Pinata
