/*
 * Publishes zoom from two sources: the wheel, as it turns, and the pinch of two fingers, measured
 * in LateUpdate as the change in their distance since the last check. previousPositions is filled
 * when both fingers are down, and the lift of either one empties it and so ends the pinch.
 */
#include "content/touch/PinchController.h"

#include "platform/async/FrameLoop.h"
#include "platform/render/Screen.h"

namespace Revizidur::NewInputSystem::TouchSystem {

namespace {

constexpr float DeadZone = 0.1F;

float Spread(const std::array<Vec2, 2>& fingers) {
    return glm::distance(fingers[0], fingers[1]);
}

// A position of exactly (0, 0) counts as not yet known.
bool AreKnown(const std::array<Vec2, 2>& fingers) {
    return fingers[0] != Vec2{} && fingers[1] != Vec2{};
}

} // namespace

PinchController::PinchController(TouchControls& touchControls) : touchControls(touchControls) {
    touchControls.Enable();
    for (const int finger : {0, 1}) {
        touchControls.TouchContact(finger).Started().Subscribe(*this, [this] { StartPinch(); });
        touchControls.TouchContact(finger).Canceled().Subscribe(*this, [this] { previousPositions.reset(); });
    }
    touchControls.Scroll().Performed().Subscribe(*this, [this] { OnScroll(); });
    FrameLoop::Get().On(Phase::LateUpdate).Subscribe(*this, [this] { CheckZoom(); });
}

void PinchController::StartPinch() {
    if (touchControls.TouchContact(0).Value() && touchControls.TouchContact(1).Value()) {
        previousPositions = Positions();
    }
}

void PinchController::CheckZoom() {
    if (!previousPositions) {
        return;
    }
    const auto current = Positions();
    // Stores the new positions even when the old ones were unknown, so that the next frame has
    // something to measure from.
    const auto previous = std::exchange(*previousPositions, current);
    if (AreKnown(previous)) {
        // At 400 dpi the divisor is 20 * 0.5 = 10, so a spread that grows from 200 to 230 gives 3.
        // A growth of 0.5 gives 0.05, which is inside the dead zone and is published as 0.
        const float value = (Spread(current) - Spread(previous)) / (std::sqrt(Screen::Get().Dpi()) * 0.5F);
        onZoom.Publish({std::abs(value) < DeadZone ? 0 : value, current});
    }
}

void PinchController::OnScroll() {
    onZoom.Publish({touchControls.Scroll().Value() / Input::WheelNotch, {}});
}

std::array<Vec2, 2> PinchController::Positions() const {
    return {touchControls.TouchPosition(0).Value(), touchControls.TouchPosition(1).Value()};
}

} // namespace Revizidur::NewInputSystem::TouchSystem
