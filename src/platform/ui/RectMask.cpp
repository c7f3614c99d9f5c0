/*
 * Clips drawing to the node's rectangle, less its padding.
 */
#include "platform/ui/RectMask.h"

#include "platform/render/DrawList.h"
#include "platform/scene/Fields.h"

namespace Platform {

NYRA_COMPONENT(RectMask)

void RectMask::Describe(Fields& fields) {
    fields.Optional("padding", padding);
    fields.Optional("softness", softness);
}

Rect RectMask::Bounds() const {
    const Rect rect = GetNode().LocalRect();
    // The origin is the bottom left, hence the bottom padding. Padding larger than the rectangle
    // gives a size of zero, not a negative one.
    return {rect.x + padding.left, rect.y + padding.bottom, std::max(rect.width - padding.Total(AxisX), 0.0F),
            std::max(rect.height - padding.Total(AxisY), 0.0F)};
}

void RectMask::Apply(DrawList& list) {
    list.ClipTo(Bounds(), softness);
}

} // namespace Platform
