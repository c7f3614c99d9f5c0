/*
 * Turns the events of finger 0 into calls on handler components. A raycast over the canvases gives
 * the topmost graphic, and the nearest node at or above it with a fitting handler receives the
 * call. Press picks the press and drag targets, Move may turn the press into a drag, and Release
 * clears both and decides on a click. Press and drag targets are chosen apart, so a button inside
 * a scrolling list can give up its press once the list is dragged.
 */
#include "platform/ui/EventSystem.h"

#include "platform/render/Graphic.h"
#include "platform/render/Screen.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Canvas.h"

namespace Platform {

namespace {

constexpr float ReferenceDpi = 160.0F;

template <class Handler>
std::vector<Ref<Component>> HandlersOn(Node& node) {
    // The result is a copy that Send can walk even if a handler adds or removes components on the
    // node.
    std::vector<Ref<Component>> handlers;
    for (const auto& component : node.GetComponents()) {
        if (component->IsActiveAndEnabled() && Cast<Handler>(*component)) {
            handlers.emplace_back(*component);
        }
    }
    return handlers;
}

template <class Handler>
Node* NearestWith(const Graphic* hit) {
    Node* node = hit ? &hit->GetNode() : nullptr;
    // A node whose matching handlers are all disabled is passed over, so the search goes on to its
    // parent.
    while (node && HandlersOn<Handler>(*node).empty()) {
        node = node->Parent();
    }
    return node;
}

template <class Handler, class Parameter, class Argument>
void Send(Ref<Node> node, void (Handler::*call)(Parameter), const Argument& argument) {
    if (!node) {
        return;
    }
    for (const auto& handler : HandlersOn<Handler>(*node)) {
        // An earlier handler in this loop may have destroyed this one, which leaves its reference
        // empty.
        if (handler) {
            (dynamic_cast<Handler&>(*handler).*call)(argument);
        }
    }
}

} // namespace

EventSystem::EventSystem() {
    Input::Get().AfterFinger().Subscribe(*this, [this](const FingerEvent& finger) { HandleFinger(finger); });
    Input::Get().OnWheel().Subscribe(*this, [this](float amount) { TurnWheel(amount); });
}

float EventSystem::DragThreshold() {
    constexpr float Pixels = PixelDragThreshold;
    // At 320 dpi this gives 10 * 320 / 160 = 20 pixels; at 96 dpi the quotient is 6, so the
    // minimum of 10 holds.
    return std::max(Pixels, Pixels * Screen::Get().Dpi() / ReferenceDpi);
}

Graphic* EventSystem::Raycast(Vec2 screenPoint) const {
    Graphic* top = nullptr;
    Canvas::Rank topRank;
    for (const auto& canvas : canvases) {
        Graphic* hit = canvas && canvas->SortsItself() ? canvas->Raycast(screenPoint) : nullptr;
        // The comparison is strict, so of two canvases with equal rank the one added first wins.
        if (hit != nullptr && (top == nullptr || topRank < canvas->GetRank())) {
            top = hit;
            topRank = canvas->GetRank();
        }
    }
    return top;
}

Node* EventSystem::TapTarget(Vec2 screenPoint) const {
    return NearestWith<IPressHandler>(Raycast(screenPoint));
}

void EventSystem::Add(Canvas& canvas) {
    canvases.emplace_back(&canvas);
}

void EventSystem::FitCanvases() {
    // Drops the canvases that have gone, so that the loop below can use each entry without a
    // check.
    std::erase_if(canvases, [](const auto& canvas) { return !canvas; });
    for (const auto& canvas : canvases) {
        if (canvas->GetNode().IsActive()) {
            canvas->Fit();
        }
    }
}

void EventSystem::HandleFinger(const FingerEvent& finger) {
    if (finger.finger != 0) {
        return;
    }
    pointer.delta = finger.position - pointer.position;
    pointer.position = finger.position;
    switch (finger.phase) {
    case FingerPhase::Pressed:
        Press();
        break;
    case FingerPhase::Moved:
        Move();
        break;
    case FingerPhase::Lifted:
    case FingerPhase::Cancelled:
        // A cancelled touch, or a lift while finger 1 is still down, ends the press without a
        // click.
        Release(finger.phase == FingerPhase::Lifted && !Input::Get().IsDown(1));
        break;
    }
}

void EventSystem::Press() {
    pointer.pressPosition = pointer.position;
    // The finger may have landed far from its last position, and that jump is no movement.
    pointer.delta = {};
    const Graphic* hit = Raycast(pointer.position);
    pressed = NearestWith<IPressHandler>(hit);
    dragged = NearestWith<IDragHandler>(hit);
    Hover(pressed.Get());
    Send(pressed, &IPressHandler::OnPointerDown, pointer);
    Send(dragged, &IDragHandler::OnPotentialDrag, pointer);
}

void EventSystem::Move() {
    if (dragged && !dragging && glm::distance(pointer.position, pointer.pressPosition) > DragThreshold()) {
        dragging = true;
        // When one node handles both, it keeps its press until the release. Otherwise the press
        // ends here, and clearing it stops Release from sending a second OnPointerUp.
        if (pressed != dragged) {
            Send(std::exchange(pressed, {}), &IPressHandler::OnPointerUp, pointer);
        }
        // The first drag step covers the whole way from the press, so the content does not lag
        // behind by the threshold: pressed at x = 100 and now at 112, the delta is 12 even if the
        // last move was 3.
        pointer.delta = pointer.position - pointer.pressPosition;
        Send(dragged, &IDragHandler::OnBeginDrag, pointer);
    }
    if (dragging) {
        Send(dragged, &IDragHandler::OnDrag, pointer);
    }
    Hover(dragging ? nullptr : TapTarget(pointer.position));
}

void EventSystem::Release(bool mayClick) {
    // The state is cleared before any handler runs, so a handler that causes new input finds no
    // press or drag in progress.
    const Ref<Node> target = std::exchange(pressed, {});
    const Ref<Node> dragTarget = std::exchange(dragged, {});
    const bool wasDragging = std::exchange(dragging, false);
    // Decided before OnPointerUp is sent, because that handler may change what lies under the
    // finger.
    const bool click = mayClick && !wasDragging && target && TapTarget(pointer.position) == target.Get();
    Send(target, &IPressHandler::OnPointerUp, pointer);
    if (click) {
        Send(target, &IPressHandler::OnPointerClick, pointer);
    }
    if (wasDragging) {
        Send(dragTarget, &IDragHandler::OnEndDrag, pointer);
    }
    // A lifted finger is over nothing; a mouse enters again with its next move.
    Hover(nullptr);
}

void EventSystem::Hover(Node* target) {
    if (hovered.Get() != target) {
        // The new target is stored before the exit call, so a nested Hover compares against it and
        // not against the node being left.
        Send(std::exchange(hovered, target), &IPressHandler::OnPointerExit, pointer);
        Send(hovered, &IPressHandler::OnPointerEnter, pointer);
    }
}

void EventSystem::TurnWheel(float amount) const {
    Node* target = NearestWith<IWheelHandler>(Raycast(Input::Get().Position(0)));
    Send(target, &IWheelHandler::OnWheel, amount / Input::WheelNotch);
}

} // namespace Platform
