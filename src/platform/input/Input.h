#pragma once

#include "platform/async/Ambient.h"
#include "platform/async/Subject.h"
#include "platform/math/Math.h"

#include <array>

namespace Platform {

enum class FingerPhase { Pressed, Moved, Lifted, Cancelled };

/// One change of one finger. The position is in pixels from the bottom left.
struct FingerEvent {
    int finger = 0;
    FingerPhase phase = FingerPhase::Moved;
    Vec2 position;
};

/// The player's fingers, wheel and back key. Whoever owns the devices (a window, the driver, a test) feeds it with
/// plain calls, and listeners hear of each change inside that call.
class Input : public Ambient<Input> {
public:
    static constexpr int FingerCount = 2;
    static constexpr float WheelNotch = 120.0F;

    /// Does nothing for a finger that is already down.
    void Press(int finger, Vec2 position);
    /// A finger that is not down may move too: that is the mouse hovering.
    void Move(int finger, Vec2 position);
    /// Does nothing for a finger that is not down.
    void Lift(int finger, Vec2 position);
    /// Ends every touch without completing a tap, as when the window loses focus.
    void CancelTouches();
    /// Positive notches turn the wheel up.
    void TurnWheel(float notches);

    bool IsDown(int finger) const { return fingers.at(finger).down; }
    /// Where the finger is, or was last.
    Vec2 Position(int finger) const { return fingers.at(finger).position; }

    const Subject<FingerEvent>& OnFinger() const { return onFinger; }
    /// The same events after `OnFinger`, so that a gesture sees the interface as it was before a button changed it.
    const Subject<FingerEvent>& AfterFinger() const { return afterFinger; }
    /// `WheelNotch` for each notch.
    const Subject<float>& OnWheel() const { return onWheel; }

private:
    struct Finger {
        Vec2 position;
        bool down = false;
    };

    void Announce(int finger, FingerPhase phase);

    std::array<Finger, FingerCount> fingers;
    Subject<FingerEvent> onFinger;
    Subject<FingerEvent> afterFinger;
    Subject<float> onWheel;
};

} // namespace Platform
