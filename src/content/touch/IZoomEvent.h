#pragma once

#include "content/touch/ZoomData.h"
#include "platform/async/Subject.h"

namespace Revizidur::InputSystem::Pointer {

/// Pinches, reported every frame, and turns of the wheel.
class IZoomEvent {
public:
    virtual ~IZoomEvent() = default;

    virtual const Subject<ZoomData>& OnZoom() const = 0;
};

} // namespace Revizidur::InputSystem::Pointer
