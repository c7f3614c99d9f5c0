/*
 * Scales the first child evenly so that its length along one chosen axis matches this node's,
 * within the configured limits.
 */
#include "ui/layout/ScaleFitView.h"

#include "platform/scene/Fields.h"
#include "platform/ui/ContentSizeFitter.h"

namespace Com::Pelvanto::Nyra::UI {

NYRA_COMPONENT(ScaleFitView)

void ScaleFitView::Describe(Fields& fields) {
    fields.Optional("matchWidth", matchWidth);
    fields.Optional("minScale", minScale);
    fields.Optional("maxScale", maxScale);
}

void ScaleFitView::Arrange(Axis axis) {
    if (axis != (matchWidth ? AxisX : AxisY) || GetNode().ChildCount() == 0) {
        return;
    }
    Node& child = GetNode().Child(0);
    const float length = ContentSizeFitter::SizeOf(child, axis);
    // A child without length is left as it is, since the ratio would divide by zero.
    if (length > 0) {
        // A node 300 wide with a child 200 wide gives 1.5, before the limits apply.
        const float ratio = std::clamp(GetNode().Size()[axis] / length, minScale, maxScale);
        child.SetLocalScale({ratio, ratio, 1});
    }
}

} // namespace Com::Pelvanto::Nyra::UI
