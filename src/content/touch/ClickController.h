#pragma once

#include "content/touch/IClickEvent.h"
#include "content/touch/ILongPressEvent.h"
#include "content/touch/Press.h"

namespace Revizidur::NewInputSystem::TouchSystem {

/// Reports a press of finger 0 that was lifted in place. Without a long-press service it may take any time.
class ClickController final : public InputSystem::Pointer::IClickEvent, public Owner {
public:
    explicit ClickController(TouchControls& touchControls, const InputSystem::Pointer::IDragEvent* dragEvent = nullptr,
                             const InputSystem::Pointer::ILongPressEvent* longPressEvent = nullptr);

    const Subject<InputSystem::Pointer::PointerData>& OnClick() const override { return onClick; }

private:
    void ClickContactCanceled();

    const InputSystem::Pointer::IDragEvent* dragEvent;
    const InputSystem::Pointer::ILongPressEvent* longPressEvent;
    Subject<InputSystem::Pointer::PointerData> onClick;
    TouchControls& touchControls;
    Press press;
};

} // namespace Revizidur::NewInputSystem::TouchSystem
