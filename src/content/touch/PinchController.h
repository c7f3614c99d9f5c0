#pragma once

#include "content/touch/IZoomEvent.h"
#include "content/touch/TouchControls.h"

namespace Revizidur::NewInputSystem::TouchSystem {

/// Reports, in every frame of a pinch, how far the two fingers spread; and each turn of the wheel.
class PinchController final : public InputSystem::Pointer::IZoomEvent, public Owner {
public:
    explicit PinchController(TouchControls& touchControls);

    const Subject<InputSystem::Pointer::ZoomData>& OnZoom() const override { return onZoom; }

private:
    void StartPinch();
    void CheckZoom();
    void OnScroll();
    std::array<Vec2, 2> Positions() const;

    Subject<InputSystem::Pointer::ZoomData> onZoom;
    TouchControls& touchControls;
    /// Where the fingers were at the last check; none outside a pinch.
    std::optional<std::array<Vec2, 2>> previousPositions;
};

} // namespace Revizidur::NewInputSystem::TouchSystem
