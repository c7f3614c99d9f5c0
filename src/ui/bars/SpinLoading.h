#pragma once

#include "core/util/Prelude.h"
#include "platform/scene/Component.h"

namespace Com::Pelvanto::Nyra::UI {

/// Turns the radially filled image on its node into a spinner whose arc grows and shrinks, on unscaled time.
class SpinLoading final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { tweeners.Reset(); }
    void LoopFill();
    void LoopRotation();

    float time = 0.5F;
    float fillMin = 0.11F;
    float fillMax = 0.75F;
    bool clockWise = true;
    Lifetime tweeners;
};

} // namespace Com::Pelvanto::Nyra::UI
