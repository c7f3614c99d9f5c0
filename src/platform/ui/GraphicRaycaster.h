#pragma once

#include "platform/scene/Component.h"

namespace Platform {

/// Lets the graphics of the canvas on its node take taps while it is enabled. A nested canvas without one follows the
/// canvas above it.
class GraphicRaycaster final : public Component {};

} // namespace Platform
