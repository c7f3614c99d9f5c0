#pragma once

#include "content/touch/IDragEvent.h"
#include "content/touch/TouchControls.h"

namespace Revizidur::NewInputSystem::TouchSystem {

/// Turns one or two moving fingers into a drag of their midpoint.
class DragController final : public InputSystem::Pointer::IDragEvent, public Owner {
public:
    explicit DragController(TouchControls& touchControls);

    bool IsDragging() const override { return isDragging; }
    float DragThreshold() const override { return dragThreshold; }
    /// From now on the threshold no longer follows the screen's density.
    void SetDragThreshold(float pixels) override;
    const Subject<InputSystem::Pointer::PointerData>& OnDrag() const override { return onDrag; }

private:
    void OnPress(int finger);
    void OnLift(int finger);
    void OnMove();
    void CheckDrag();
    void RefreshDrag();
    void EndDrag();
    void AutoSetDragThreshold();
    /// The point between the fingers that are down, of which there must be one.
    Vec2 Midpoint(const std::array<Vec2, 2>& positions) const;
    std::array<Vec2, 2> CurrentPositions() const;

    Subject<InputSystem::Pointer::PointerData> onDrag;
    TouchControls& touchControls;
    float dragThreshold = 10;
    std::array<bool, 2> isTouchActive{};
    std::array<Vec2, 2> lastTouchPositions{};
    /// The reference point of the drag. It moves only when a finger goes down or up.
    Vec2 initialTouchPosition;
    bool manuelDragThreshold = false;
    bool isDragging = false;
};

} // namespace Revizidur::NewInputSystem::TouchSystem
