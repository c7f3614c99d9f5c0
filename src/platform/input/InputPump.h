#pragma once

#include "platform/input/Input.h"

#include <SDL_events.h>

#include <optional>

namespace Platform {

class Window;

/// Feeds `Input` from a window's events. The mouse is finger 0; dragging it with Ctrl held adds a mirrored finger 1,
/// which makes a pinch.
class InputPump {
public:
    InputPump(Input& input, Window& window) : input(input), window(window) {}

    /// Safe to call with every event: those that are not input are ignored.
    void Handle(const SDL_Event& event);

private:
    void PressMouse(Vec2 position);
    void MoveMouse(Vec2 position);
    void LiftMouse(Vec2 position);
    void HandleTouch(const SDL_TouchFingerEvent& touch);
    void Cancel();
    Vec2 FromFraction(float x, float y) const;
    Vec2 FromWindow(int x, int y) const;

    Input& input;
    Window& window;
    std::optional<Vec2> pinchCentre;
    std::array<std::optional<SDL_FingerID>, Input::FingerCount> touches;
};

} // namespace Platform
