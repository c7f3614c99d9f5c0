#pragma once

#include "platform/math/Math.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace Platform {

struct WindowOptions {
    std::string title;
    int width = 1300;
    int height = 600;
    bool fullscreen = false;
    /// Needs no display, and opens nothing until something is drawn.
    bool offscreen = false;
    /// Opens smaller than `width` and `height` on a display that has no room for them.
    bool fitsDisplay = false;
};

/// The application's window and its OpenGL ES context. Whoever runs the frame loop reads SDL's events.
class Window {
public:
    /// Sizes the Screen, which must exist. Throws, with a one-line reason, when there is no display or no OpenGL ES 3.
    explicit Window(WindowOptions options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Brings the Screen up to date with the window's size and density. Call it once a frame.
    void UpdateScreen();
    /// From the coordinates of a mouse event to the screen's pixels, from the bottom left.
    Vec2 ToScreen(Vec2 windowPoint) const;
    /// SDL's window, which is opened if need be.
    SDL_Window& Handle();

    bool IsMinimized() const;

    /// Makes the context if there is none yet, and directs drawing to it.
    void MakeCurrent();
    void Swap();

private:
    struct Native;

    WindowOptions options;
    std::unique_ptr<Native> native;
};

} // namespace Platform
