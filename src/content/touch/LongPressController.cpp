/*
 * Watches finger 0 every frame and reports a press that has stayed in place long enough. The start
 * of a contact fills `press`; a lift, a move out of place or the report itself empties it, so each
 * press is reported at most once.
 */
#include "content/touch/LongPressController.h"

#include "platform/async/FrameLoop.h"

namespace Revizidur::NewInputSystem::TouchSystem {

using namespace InputSystem::Pointer;

LongPressController::LongPressController(TouchControls& touchControls, const IDragEvent* dragEvent)
    : dragEvent(dragEvent), touchControls(touchControls) {
    touchControls.Enable();
    touchControls.TouchContact(0).Started().Subscribe(*this, [this] { press = Press::Begin(this->touchControls); });
    touchControls.TouchContact(0).Canceled().Subscribe(*this, [this] { press.reset(); });
    FrameLoop::Get().On(Phase::Update).Subscribe(*this, [this] { CheckLongPress(); });
}

void LongPressController::CheckLongPress() {
    if (!press || !press->IsInPlace(touchControls, dragEvent)) {
        // Moving back does not revive the press; only a new contact does.
        press.reset();
    } else if (press->ElapsedMilliseconds() >= longPressTime) {
        // The exchange empties `press` before subscribers run, yet still yields the position to
        // report.
        onLongPress.Publish({PointerState::Begin, std::exchange(press, std::nullopt)->position});
    }
}

} // namespace Revizidur::NewInputSystem::TouchSystem
