#pragma once

#include "content/touch/PointerData.h"
#include "platform/async/Subject.h"

namespace Revizidur::InputSystem::Pointer {

/// Drags of one or two fingers: `Begin` where it started, `Hold` at each move, `Refresh` when a finger joins or leaves,
/// then `End`.
class IDragEvent {
public:
    virtual ~IDragEvent() = default;

    virtual bool IsDragging() const = 0;
    /// The pixels that a finger may travel and still make a tap.
    virtual float DragThreshold() const = 0;
    virtual void SetDragThreshold(float pixels) = 0;
    virtual const Subject<PointerData>& OnDrag() const = 0;
};

} // namespace Revizidur::InputSystem::Pointer
