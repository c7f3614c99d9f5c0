/*
 * Translates SDL events into calls on Input, with positions converted to the window's screen
 * coordinates. Mouse events drive finger 0, plus a mirrored finger 1 while `pinchCentre` is set;
 * touches take the finger whose slot in `touches` holds their id. Cancel clears both kinds of
 * state.
 */
#include "platform/input/InputPump.h"

#include "platform/render/Window.h"

namespace Platform {
namespace {

/// How far left of the mouse a pinch has its centre: dragging right spreads the fingers and left closes them.
constexpr Vec2 PinchReach{300.0F, 0.0F};

bool IsRealLeftButton(const SDL_MouseButtonEvent& button) {
    // SDL can also report a touch as a mouse event under this id, which would press the finger
    // twice.
    return button.which != SDL_TOUCH_MOUSEID && button.button == SDL_BUTTON_LEFT;
}

} // namespace

void InputPump::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (IsRealLeftButton(event.button)) {
            PressMouse(FromWindow(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (IsRealLeftButton(event.button)) {
            LiftMouse(FromWindow(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        // While a touch holds finger 0, the mouse must not move it as well.
        if (event.motion.which != SDL_TOUCH_MOUSEID && !touches[0]) {
            MoveMouse(FromWindow(event.motion.x, event.motion.y));
        }
        break;
    case SDL_MOUSEWHEEL:
        if (event.wheel.preciseY != 0.0F) {
            input.TurnWheel(event.wheel.preciseY);
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        HandleTouch(event.tfinger);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            Cancel();
        }
        break;
    default:
        break;
    }
}

void InputPump::PressMouse(Vec2 position) {
    if ((SDL_GetModState() & KMOD_CTRL) != 0) {
        // Pressed at x = 800, the centre is at 500 and the second finger at 200.
        pinchCentre = position - PinchReach;
        input.Press(1, *pinchCentre - PinchReach);
    }
    input.Press(0, position);
}

void InputPump::MoveMouse(Vec2 position) {
    if (!pinchCentre) {
        input.Move(0, position);
        return;
    }
    // The fingers never cross: past the centre, a closing pinch would open again.
    const Vec2 reach{std::max(position.x - pinchCentre->x, 1.0F), 0.0F};
    // With the centre at 500, dragging to 900 puts the fingers at 900 and 100; dragging to 400
    // leaves them at 501 and 499. Vertical movement is dropped.
    input.Move(0, *pinchCentre + reach);
    input.Move(1, *pinchCentre - reach);
}

void InputPump::LiftMouse(Vec2 position) {
    if (pinchCentre) {
        // Cancelled rather than lifted, so that the end of a pinch does not count as a tap.
        Cancel();
    } else {
        input.Lift(0, position);
    }
}

void InputPump::HandleTouch(const SDL_TouchFingerEvent& touch) {
    // These are touches that SDL makes out of mouse events, which are handled already.
    if (touch.touchId == SDL_MOUSE_TOUCHID) {
        return;
    }
    // A new touch looks for an empty slot, the others for the one with their id. A third touch
    // finds none, and its later motion and lift match nothing either.
    const auto wanted = touch.type == SDL_FINGERDOWN ? std::nullopt : std::optional(touch.fingerId);
    auto* const slot = std::ranges::find(touches, wanted);
    if (slot == touches.end()) {
        return;
    }
    const int finger = static_cast<int>(slot - touches.begin());
    const Vec2 position = FromFraction(touch.x, touch.y);
    if (touch.type == SDL_FINGERDOWN) {
        *slot = touch.fingerId;
        input.Press(finger, position);
    } else if (touch.type == SDL_FINGERMOTION) {
        input.Move(finger, position);
    } else {
        // Only this slot is freed, so the remaining touch keeps its finger number.
        slot->reset();
        input.Lift(finger, position);
    }
}

void InputPump::Cancel() {
    pinchCentre.reset();
    // Touches still held are forgotten: their later events find no slot until they are pressed
    // anew.
    touches = {};
    input.CancelTouches();
}

Vec2 InputPump::FromFraction(float x, float y) const {
    glm::ivec2 points{};
    SDL_GetWindowSize(&window.Handle(), &points.x, &points.y);
    // SDL gives touches as fractions of the window: 0.5 across a width of 800 is 400.
    return window.ToScreen(Vec2(x, y) * Vec2(points));
}

Vec2 InputPump::FromWindow(int x, int y) const {
    return window.ToScreen(Vec2(x, y));
}

} // namespace Platform
