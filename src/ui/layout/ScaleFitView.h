#pragma once

#include "core/util/Prelude.h"
#include "platform/ui/LayoutController.h"

namespace Com::Pelvanto::Nyra::UI {

/// Scales its first child to its own width or height.
class ScaleFitView final : public LayoutController {
public:
    void Describe(Fields& fields) override;
    void Arrange(Axis axis) override;

private:
    bool matchWidth = true;
    float minScale = 0;
    float maxScale = std::numeric_limits<float>::max();
};

} // namespace Com::Pelvanto::Nyra::UI
