#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/LayoutTypes.h"

namespace Platform {

/// Overrides the sizes that its node asks of a layout group or a fitter, or takes the node out of the layout.
class LayoutElement final : public Component {
public:
    void Describe(Fields& fields) override;

    bool IgnoresLayout() const { return ignoreLayout; }
    LayoutSize Size(Axis axis) const { return {min[axis], preferred[axis], flexible[axis]}; }

private:
    bool ignoreLayout = false;
    Vec2 min{-1.0F};
    Vec2 preferred{-1.0F};
    Vec2 flexible{-1.0F};
};

} // namespace Platform
