/*
 * Splits the scroll position into an offset and a small remainder, and places the node by the
 * remainder alone. This keeps coordinates small however long the list is.
 */
#include "ui/lists/RecycleViewContent.h"

#include "platform/scene/Fields.h"

namespace Revizidur::UI::Views {

namespace {

// In viewports.
constexpr float ContentLength = 3;
constexpr float LeastMargin = 0.25F;

} // namespace

NYRA_COMPONENT(RecycleViewContent)

void RecycleViewContent::SetPosition(float value) {
    SetPositionWithoutNotify(value);
    onPositionUpdate.Publish(value);
}

void RecycleViewContent::SetPositionWithoutNotify(float value) {
    virtualPosition = value;
    const float viewport = ViewportRt().Size()[axis];
    const float scrolled = value * Forward(axis);
    const float before = scrolled - positionOffset;
    const float after = GetNode().Size()[axis] - viewport - before;
    if (std::min(before, after) < LeastMargin * viewport) {
        // With a viewport of 100, a node of 300 and an offset of -100, a scroll of 80 leaves 20
        // after the view. That is below 25, so the offset becomes -20 and the node returns to 100.
        positionOffset = scrolled - viewport;
    }
    Vec2 place = GetNode().AnchoredPosition();
    place[axis] = (scrolled - positionOffset) * Forward(axis);
    GetNode().SetAnchoredPosition(place);
}

void RecycleViewContent::OnViewportUpdate(bool vertical) {
    axis = vertical ? AxisY : AxisX;
    Vec2 size = GetNode().Size();
    size[axis] = ContentLength * ViewportRt().Size()[axis];
    GetNode().SetSize(size);
}

} // namespace Revizidur::UI::Views
