#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Subject.h"
#include "platform/scene/Component.h"
#include "platform/ui/LayoutTypes.h"

namespace Revizidur::UI::Views {

/// Keeps a scroll position of any size while its node stays three viewports long and near the origin. The node's
/// parent is the viewport, to whose top or left edge it must be anchored and pivoted.
///
/// The position is 0 at the first item. It grows down a vertical list, and falls along a horizontal one.
class RecycleViewContent final : public Component {
public:
    /// 1 for a vertical list and -1 for a horizontal one: the sign of the position towards the last item.
    static constexpr float Forward(Axis axis) { return axis == AxisY ? 1 : -1; }

    float Position() const { return virtualPosition; }
    void SetPosition(float value);
    void SetPositionWithoutNotify(float value);
    const Subject<float>& OnPositionUpdate() const { return onPositionUpdate; }

    /// How far along the list the node's own origin lies.
    float Offset() const { return positionOffset; }
    /// The length of all items, with spacing and padding.
    float Size() const { return virtualSize; }
    void SetSize(float value) { virtualSize = value; }

    Node& ViewportRt() const { return *GetNode().Parent(); }
    float ViewportHeight() const { return ViewportRt().Size().y; }
    void OnViewportUpdate(bool vertical);

private:
    float positionOffset = 0;
    float virtualPosition = 0;
    Subject<float> onPositionUpdate;
    float virtualSize = 0;
    Axis axis = AxisY;
};

} // namespace Revizidur::UI::Views
