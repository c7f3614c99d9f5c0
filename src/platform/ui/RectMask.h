#pragma once

#include "platform/ui/LayoutTypes.h"
#include "platform/ui/Mask.h"

namespace Platform {

/// Clips to its node's upright rectangle, with edges that may fade.
class RectMask : public Mask {
public:
    void Describe(Fields& fields) override;
    void SetPadding(const Padding& value) { padding = value; }

    Rect Bounds() const override;
    void Apply(DrawList& list) override;

protected:
    Padding padding;
    Vec2 softness;
};

} // namespace Platform
