#pragma once

#include "core/util/Prelude.h"
#include "platform/math/Math.h"

#include <array>

namespace Revizidur::InputSystem::Pointer {

/// One frame of a pinch, or one turn of the wheel.
struct ZoomData {
    /// Positive when the fingers move apart or the wheel turns up.
    float value = 0.0F;
    /// The two fingers; both (0, 0) for the wheel.
    std::array<Vec2, 2> positions{};
};

} // namespace Revizidur::InputSystem::Pointer
