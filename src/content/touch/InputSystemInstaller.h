#pragma once

#include "core/util/Prelude.h"
#include "platform/inject/Container.h"

namespace Revizidur::NewInputSystem::TouchSystem {

/// Binds the tap service. It heeds the drag and long-press services where they are bound.
struct ClickInstaller {
    static void Install(Container& container);
};

struct DragInstaller {
    static void Install(Container& container);
};

struct LongPressInstaller {
    static void Install(Container& container);
};

struct PinchInstaller {
    static void Install(Container& container);
};

/// Binds the shared `TouchControls`.
void InstallActions(Container& container);

/// Binds the shared actions, then the given gesture services in order.
template <class... GestureInstallers>
struct InputSystemInstaller {
    static void Install(Container& container) {
        InstallActions(container);
        (GestureInstallers::Install(container), ...);
    }
};

} // namespace Revizidur::NewInputSystem::TouchSystem
