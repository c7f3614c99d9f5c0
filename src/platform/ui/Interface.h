#pragma once

#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Layout.h"

namespace Platform {

/// What canvases need, for an application to hold. Make it after the frame loop and the screen, and before the world.
struct Interface {
    Input input;
    EventSystem events;
    Layout layout;
};

} // namespace Platform
