#pragma once

#include "content/touch/ILongPressEvent.h"
#include "content/touch/Press.h"

namespace Revizidur::NewInputSystem::TouchSystem {

/// Reports a press of finger 0 once it has been held in place for long enough.
class LongPressController final : public InputSystem::Pointer::ILongPressEvent, public Owner {
public:
    explicit LongPressController(TouchControls& touchControls,
                                 const InputSystem::Pointer::IDragEvent* dragEvent = nullptr);

    double LongPressTime() const override { return longPressTime; }
    void SetLongPressTime(double milliseconds) override { longPressTime = milliseconds; }
    const Subject<InputSystem::Pointer::PointerData>& OnLongPress() const override { return onLongPress; }

private:
    void CheckLongPress();

    const InputSystem::Pointer::IDragEvent* dragEvent;
    Subject<InputSystem::Pointer::PointerData> onLongPress;
    TouchControls& touchControls;
    /// The press that is being watched.
    std::optional<Press> press;
    double longPressTime = 400;
};

} // namespace Revizidur::NewInputSystem::TouchSystem
