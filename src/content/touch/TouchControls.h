#pragma once

#include "content/touch/InputAction.h"
#include "platform/input/Input.h"

namespace Revizidur::NewInputSystem::TouchSystem {

/// The actions that the gesture services read. Finger 0 is the first touch, the pen or the mouse. They are silent
/// until enabled.
class TouchControls : public Owner {
public:
    void Enable();

    const InputAction<Vec2>& TouchPosition(int finger) const { return positions.at(finger); }
    const InputAction<bool>& TouchContact(int finger) const { return contacts.at(finger); }
    /// 120 for a notch up.
    const InputAction<float>& Scroll() const { return scroll; }
    /// Whether the press that ended last was broken off, as by a loss of focus, and not lifted.
    bool WasInterrupted() const { return interrupted; }

private:
    void OnFinger(const FingerEvent& event);

    std::array<InputAction<Vec2>, Input::FingerCount> positions;
    std::array<InputAction<bool>, Input::FingerCount> contacts;
    InputAction<float> scroll;
    bool enabled = false;
    bool interrupted = false;
    Lifetime listening;
};

} // namespace Revizidur::NewInputSystem::TouchSystem
