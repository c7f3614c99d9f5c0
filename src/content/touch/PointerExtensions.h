#pragma once

#include "core/util/Prelude.h"
#include "platform/ui/EventSystem.h"

namespace Revizidur::InputSystem::Pointer::PointerExtensions {

/// Whether the interface takes taps at a screen point. Gestures fire there too, so their subscribers ask.
inline bool IsPointerOverUIObject(Vec2 position) {
    return EventSystem::Get().Raycast(position) != nullptr;
}

} // namespace Revizidur::InputSystem::Pointer::PointerExtensions
