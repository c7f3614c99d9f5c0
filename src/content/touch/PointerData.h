#pragma once

#include "core/util/Prelude.h"
#include "platform/math/Math.h"

namespace Revizidur::InputSystem::Pointer {

enum class PointerState { Begin, End, Hold, Refresh };

/// One step of a tap, drag or long press, in screen pixels from the bottom left.
struct PointerData {
    PointerState state = PointerState::Begin;
    Vec2 position;

    bool operator==(const PointerData&) const = default;
};

} // namespace Revizidur::InputSystem::Pointer
