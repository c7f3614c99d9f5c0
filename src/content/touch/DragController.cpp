/*
 * Follows fingers 0 and 1 and publishes the drag of the point between them. A press or a lift
 * moves the reference point, and a move is measured from it until the distance exceeds the
 * threshold and the drag begins. The drag then lasts until no finger is down. Each scene load
 * takes the threshold from the EventSystem, unless one was set by hand.
 */
#include "content/touch/DragController.h"

#include "platform/scene/World.h"
#include "platform/ui/EventSystem.h"

namespace Revizidur::NewInputSystem::TouchSystem {

using InputSystem::Pointer::PointerState;

DragController::DragController(TouchControls& touchControls) : touchControls(touchControls) {
    touchControls.Enable();
    for (const int finger : {0, 1}) {
        touchControls.TouchContact(finger).Started().Subscribe(*this, [this, finger] { OnPress(finger); });
        touchControls.TouchContact(finger).Canceled().Subscribe(*this, [this, finger] { OnLift(finger); });
        touchControls.TouchPosition(finger).Performed().Subscribe(*this, [this] { OnMove(); });
    }
    World::Get().SceneLoaded().Subscribe(*this, [this] { AutoSetDragThreshold(); });
}

void DragController::SetDragThreshold(float pixels) {
    dragThreshold = pixels;
    manuelDragThreshold = true;
}

void DragController::OnPress(int finger) {
    // Must be set before Midpoint runs, which reads the flags to choose between one finger and the
    // average. With finger 0 at (100, 100), a second press at (300, 100) moves the reference to
    // (200, 100).
    isTouchActive[finger] = true;
    lastTouchPositions[finger] = CurrentPositions()[finger];
    initialTouchPosition = Midpoint(lastTouchPositions);
    RefreshDrag();
}

void DragController::OnLift(int finger) {
    isTouchActive[finger] = false;
    if (!isTouchActive[1 - finger]) {
        // With no finger down Midpoint has nothing to go by, so the drag ends at the position last
        // recorded for this finger.
        initialTouchPosition = lastTouchPositions[finger];
        EndDrag();
        return;
    }
    // Both are read afresh because OnMove records only finger 0 while two are down, which leaves
    // finger 1's entry behind.
    lastTouchPositions = CurrentPositions();
    initialTouchPosition = Midpoint(lastTouchPositions);
    RefreshDrag();
}

void DragController::OnMove() {
    if (isTouchActive[0] || isTouchActive[1]) {
        CheckDrag();
        const int finger = isTouchActive[0] ? 0 : 1;
        lastTouchPositions[finger] = CurrentPositions()[finger];
    }
}

void DragController::CheckDrag() {
    const Vec2 touchPosition = Midpoint(CurrentPositions());
    if (isDragging) {
        onDrag.Publish({PointerState::Hold, touchPosition});
    } else if (glm::distance(initialTouchPosition, touchPosition) > dragThreshold) {
        // Begin carries the reference point, not the present one. With a threshold of 10, a move
        // from (0, 0) to (11, 0) publishes Begin at (0, 0), and the next move publishes the first
        // Hold. A distance of exactly 10 starts nothing.
        isDragging = true;
        onDrag.Publish({PointerState::Begin, initialTouchPosition});
    }
}

void DragController::RefreshDrag() {
    if (isDragging) {
        onDrag.Publish({PointerState::Refresh, initialTouchPosition});
    }
}

void DragController::EndDrag() {
    // The flag is cleared before End goes out, so subscribers already see IsDragging as false. A
    // press that never became a drag publishes nothing.
    if (std::exchange(isDragging, false)) {
        onDrag.Publish({PointerState::End, initialTouchPosition});
    }
}

void DragController::AutoSetDragThreshold() {
    if (!manuelDragThreshold) {
        dragThreshold = EventSystem::DragThreshold();
    }
}

Vec2 DragController::Midpoint(const std::array<Vec2, 2>& positions) const {
    if (isTouchActive[0] && isTouchActive[1]) {
        return (positions[0] + positions[1]) / 2.0F;
    }
    return positions[isTouchActive[0] ? 0 : 1];
}

std::array<Vec2, 2> DragController::CurrentPositions() const {
    return {touchControls.TouchPosition(0).Value(), touchControls.TouchPosition(1).Value()};
}

} // namespace Revizidur::NewInputSystem::TouchSystem
