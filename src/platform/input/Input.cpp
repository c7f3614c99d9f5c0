/*
 * Keeps the state of each finger and publishes its changes. State is updated before Announce, so a
 * listener that asks back sees the new one.
 */
#include "platform/input/Input.h"

namespace Platform {

void Input::Press(int finger, Vec2 position) {
    // This lookup is bounds-checked, so a bad finger throws before the unchecked indexing below.
    if (IsDown(finger)) {
        return;
    }
    fingers[finger] = {position, true};
    Announce(finger, FingerPhase::Pressed);
}

void Input::Move(int finger, Vec2 position) {
    if (Position(finger) == position) {
        return;
    }
    fingers[finger].position = position;
    Announce(finger, FingerPhase::Moved);
}

void Input::Lift(int finger, Vec2 position) {
    if (!IsDown(finger)) {
        return;
    }
    // A lift at a new place is heard as Moved, then Lifted.
    Move(finger, position);
    fingers[finger].down = false;
    Announce(finger, FingerPhase::Lifted);
}

void Input::CancelTouches() {
    for (int finger = 0; finger < FingerCount; ++finger) {
        if (std::exchange(fingers[finger].down, false)) {
            Announce(finger, FingerPhase::Cancelled);
        }
    }
}

void Input::TurnWheel(float notches) {
    onWheel.Publish(notches * WheelNotch);
}

void Input::Announce(int finger, FingerPhase phase) {
    // One copy serves both subjects, even if a listener changes the finger in between.
    const FingerEvent event{finger, phase, Position(finger)};
    onFinger.Publish(event);
    afterFinger.Publish(event);
}

} // namespace Platform
