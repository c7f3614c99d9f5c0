#pragma once

#include "content/touch/IDragEvent.h"
#include "content/touch/TouchControls.h"

namespace Revizidur::NewInputSystem::TouchSystem {

/// Where and when finger 0 went down.
struct Press {
    static Press Begin(const TouchControls& controls);

    /// Whether the finger is alone, and no farther from where it began than a drag service, if there is one, allows.
    bool IsInPlace(const TouchControls& controls, const InputSystem::Pointer::IDragEvent* dragEvent) const;
    double ElapsedMilliseconds() const;

    Vec2 position;
    double startTime = 0;
};

} // namespace Revizidur::NewInputSystem::TouchSystem
