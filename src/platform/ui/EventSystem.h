#pragma once

#include "platform/async/Lifetime.h"
#include "platform/input/Input.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerEvent.h"

namespace Platform {

class Canvas;
class Graphic;
class Node;

/// Knows every canvas, finds what lies under finger 0, and tells its press, drag and wheel handlers.
class EventSystem : public Ambient<EventSystem>, public Owner {
public:
    /// The pixels that a finger may travel, at 160 dpi, before its press becomes a drag.
    static constexpr int PixelDragThreshold = 10;

    EventSystem();

    /// `PixelDragThreshold`, raised for a dense screen.
    static float DragThreshold();
    /// The topmost graphic that takes taps at a screen point, or none.
    Graphic* Raycast(Vec2 screenPoint) const;
    /// The node whose press handler a tap at a screen point would reach, or none.
    Node* TapTarget(Vec2 screenPoint) const;

    void Add(Canvas& canvas);
    void FitCanvases();

private:
    void HandleFinger(const FingerEvent& finger);
    void Press();
    void Move();
    void Release(bool mayClick);
    void Hover(Node* target);
    void TurnWheel(float amount) const;

    std::vector<Ref<Canvas>> canvases;
    PointerEvent pointer;
    Ref<Node> hovered;
    Ref<Node> pressed;
    Ref<Node> dragged;
    bool dragging = false;
};

} // namespace Platform
