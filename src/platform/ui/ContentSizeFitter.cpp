/*
 * Sets a node's size on the chosen axes to the preferred length that Layout::Measure gives, and
 * leaves the other axes alone.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/scene/Fields.h"
#include "platform/ui/Layout.h"

namespace Platform {

NYRA_COMPONENT(ContentSizeFitter)

void ContentSizeFitter::Describe(Fields& fields) {
    fields.Optional("width", fits[AxisX]);
    fields.Optional("height", fits[AxisY]);
}

float ContentSizeFitter::SizeOf(Node& node, Axis axis) {
    // Measures afresh, since the node's current size may date from before its fitter ran.
    const auto* fitter = node.GetEnabled<ContentSizeFitter>();
    return fitter && fitter->fits[axis] ? Layout::Measure(node, axis).preferred : node.Size()[axis];
}

void ContentSizeFitter::Arrange(Axis axis) {
    if (fits[axis]) {
        Vec2 size = GetNode().Size();
        size[axis] = Layout::Measure(GetNode(), axis).preferred;
        GetNode().SetSize(size);
    }
}

} // namespace Platform
