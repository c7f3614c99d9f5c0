#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/LayoutTypes.h"
#include "platform/ui/PointerEvent.h"

namespace Platform {

/// Lets the player drag, fling and wheel a content node inside its parent, the viewport. Content that was pulled past
/// an end springs back. Runs on unscaled time.
class ScrollView : public Component, public IDragHandler, public IWheelHandler {
public:
    void Describe(Fields& fields) override;

    /// An axis that is off is neither dragged nor sprung back, so code may move the content along it.
    void SetHorizontal(bool value) { scrolls[AxisX] = value; }
    void StopMovement() { velocity = {}; }

    void OnPotentialDrag(const PointerEvent& /*pointer*/) override;
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& /*pointer*/) override;
    void OnWheel(float notches) override;

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    /// The nearest anchored position along an axis at which the content leaves no gap in the viewport.
    float Clamp(Axis axis, float position) const;
    float Coast(Axis axis, float position, float seconds);
    Vec2 InViewport(Vec2 screenPoint) const;

    Ref<Node> content;
    std::array<bool, 2> scrolls{};
    float elasticity = 0.1F;
    float decelerationRate = 0.135F;

    bool dragging = false;
    /// The content's position less the finger's, when the drag began.
    Vec2 grip;
    Vec2 previousPosition;
    Vec2 velocity;
};

} // namespace Platform
