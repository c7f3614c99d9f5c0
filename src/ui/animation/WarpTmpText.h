#pragma once

#include "core/util/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/tween/Curve.h"

namespace Com::Pelvanto::Nyra::UI {

/// Bends the label on its node along a curve, whatever its text becomes.
class WarpTmpText final : public Component {
public:
    void Describe(Fields& fields) override;
    void SetCurveScale(float value);

private:
    void OnCreate() override { SetCurveScale(curveScale); }

    /// The lift, from the text's left end at 0 to its right end at 1.
    Curve vertexCurve{{0, 0}, {0.25F, 2}, {0.5F, 0}, {0.75F, 2}, {1, 0}};
    float curveScale = 1;
};

} // namespace Com::Pelvanto::Nyra::UI
