/*
 * Decides at the start of a drag whether the list or the views above it will handle it. The choice
 * is held in a flag until the drag ends, so its start, moves and end reach the same receiver.
 */
#include "ui/lists/NestedRecycleView.h"

#include "platform/scene/Fields.h"

namespace Revizidur::UI::Views {

NYRA_COMPONENT(NestedRecycleView)

void NestedRecycleView::OnPotentialDrag(const PointerEvent& pointer) {
    // The direction is not known yet, so both sides are told.
    Forward(&IDragHandler::OnPotentialDrag, pointer);
    RecycleView::OnPotentialDrag(pointer);
}

void NestedRecycleView::OnBeginDrag(const PointerEvent& pointer) {
    const Vec2 travel = glm::abs(pointer.delta);
    // A vertical list gives away a movement of (8, 3) and keeps (3, 8). A tie stays with the list.
    routeToParent = ScrollAxis() == AxisY ? travel.x > travel.y : travel.x < travel.y;
    if (routeToParent) {
        Forward(&IDragHandler::OnBeginDrag, pointer);
    } else {
        RecycleView::OnBeginDrag(pointer);
    }
}

void NestedRecycleView::OnDrag(const PointerEvent& pointer) {
    if (routeToParent) {
        Forward(&IDragHandler::OnDrag, pointer);
    } else {
        RecycleView::OnDrag(pointer);
    }
}

void NestedRecycleView::OnEndDrag(const PointerEvent& pointer) {
    if (std::exchange(routeToParent, false)) {
        Forward(&IDragHandler::OnEndDrag, pointer);
    } else {
        RecycleView::OnEndDrag(pointer);
    }
}

void NestedRecycleView::Forward(void (IDragHandler::*call)(const PointerEvent&), const PointerEvent& pointer) const {
    // Starts at the parent, so the list never calls itself, and goes on to the root: every handler
    // on the way gets the call.
    for (const Node* above = GetNode().Parent(); above; above = above->Parent()) {
        for (const auto& component : above->GetComponents()) {
            if (auto* handler = dynamic_cast<IDragHandler*>(component.get())) {
                (handler->*call)(pointer);
            }
        }
    }
}

} // namespace Revizidur::UI::Views
