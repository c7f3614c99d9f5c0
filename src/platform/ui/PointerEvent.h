#pragma once

#include "platform/math/Math.h"

namespace Platform {

/// What the finger did, in screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    /// The movement since the last event; at the beginning of a drag, since the press.
    Vec2 delta;
};

/// A component that answers presses on its node's graphics and on those below it. The nearest one gets the press.
class IPressHandler {
public:
    virtual ~IPressHandler() = default;

    virtual void OnPointerEnter(const PointerEvent& /*pointer*/) {}
    virtual void OnPointerExit(const PointerEvent& /*pointer*/) {}
    virtual void OnPointerDown(const PointerEvent& /*pointer*/) {}
    /// Follows every `OnPointerDown`: when the finger lifts anywhere, or a drag takes it over.
    virtual void OnPointerUp(const PointerEvent& /*pointer*/) {}
    /// The finger lifted on the handler that it pressed.
    virtual void OnPointerClick(const PointerEvent& /*pointer*/) {}
};

/// A component that answers drags that start on its node's graphics and on those below it.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    /// A press that may become a drag.
    virtual void OnPotentialDrag(const PointerEvent& /*pointer*/) {}
    virtual void OnDrag(const PointerEvent& /*pointer*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*pointer*/) {}
    virtual void OnEndDrag(const PointerEvent& /*pointer*/) {}
};

/// A component that answers the wheel while the mouse is over it.
class IWheelHandler {
public:
    /// The canvas units that one notch scrolls.
    static constexpr float WheelStep = 220;

    virtual ~IWheelHandler() = default;

    /// Positive notches turn the wheel up.
    virtual void OnWheel(float notches) = 0;
};

} // namespace Platform
