#pragma once

#include "content/touch/PointerData.h"
#include "platform/async/Subject.h"

namespace Revizidur::InputSystem::Pointer {

/// Taps anywhere on the screen, over the interface too, reported where the finger went down.
class IClickEvent {
public:
    virtual ~IClickEvent() = default;

    virtual const Subject<PointerData>& OnClick() const = 0;
};

} // namespace Revizidur::InputSystem::Pointer
