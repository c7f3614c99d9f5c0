#pragma once

#include "content/touch/PointerData.h"
#include "platform/async/Subject.h"

namespace Revizidur::InputSystem::Pointer {

/// Presses held in place, reported once each.
class ILongPressEvent {
public:
    virtual ~ILongPressEvent() = default;

    /// In milliseconds.
    virtual double LongPressTime() const = 0;
    virtual void SetLongPressTime(double milliseconds) = 0;
    virtual const Subject<PointerData>& OnLongPress() const = 0;
};

} // namespace Revizidur::InputSystem::Pointer
