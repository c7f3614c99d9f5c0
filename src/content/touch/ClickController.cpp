/*
 * Decides at the lift of finger 0 whether its press was a click. The start of the contact records
 * the press; the lift publishes it unless the touch was interrupted, left its place or lasted too
 * long.
 */
#include "content/touch/ClickController.h"

namespace Revizidur::NewInputSystem::TouchSystem {

using namespace InputSystem::Pointer;

ClickController::ClickController(TouchControls& touchControls, const IDragEvent* dragEvent,
                                 const ILongPressEvent* longPressEvent)
    : dragEvent(dragEvent), longPressEvent(longPressEvent), touchControls(touchControls) {
    touchControls.Enable();
    touchControls.TouchContact(0).Started().Subscribe(*this, [this] { press = Press::Begin(this->touchControls); });
    touchControls.TouchContact(0).Canceled().Subscribe(*this, [this] { ClickContactCanceled(); });
}

void ClickController::ClickContactCanceled() {
    // The limit itself counts as long, as in LongPressController: at 400 ms, a lift after 399 is
    // still a click and one after 400 is not.
    const bool wasLong = longPressEvent != nullptr && press.ElapsedMilliseconds() >= longPressEvent->LongPressTime();
    if (!touchControls.WasInterrupted() && press.IsInPlace(touchControls, dragEvent) && !wasLong) {
        onClick.Publish({PointerState::Begin, press.position});
    }
}

} // namespace Revizidur::NewInputSystem::TouchSystem
