/*
 * Snapshots finger 0's position and the real-clock time at touch-down, so that later calls can
 * measure travel and age against them.
 */
#include "content/touch/Press.h"

#include "platform/async/FrameLoop.h"

namespace Revizidur::NewInputSystem::TouchSystem {

Press Press::Begin(const TouchControls& controls) {
    return {controls.TouchPosition(0).Value(), FrameLoop::Get().Time(Clock::Real)};
}

bool Press::IsInPlace(const TouchControls& controls, const InputSystem::Pointer::IDragEvent* dragEvent) const {
    const float travel = glm::distance(position, controls.TouchPosition(0).Value());
    // A second finger ends it even without a drag service; travel exactly at the threshold still
    // passes.
    return !controls.TouchContact(1).Value() && (dragEvent == nullptr || travel <= dragEvent->DragThreshold());
}

double Press::ElapsedMilliseconds() const {
    return (FrameLoop::Get().Time(Clock::Real) - startTime) * 1000;
}

} // namespace Revizidur::NewInputSystem::TouchSystem
