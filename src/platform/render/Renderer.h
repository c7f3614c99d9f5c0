#pragma once

#include "platform/render/Texture.h"

#include <memory>

namespace Platform {

class Window;

/// Draws the world's cameras into a window. It touches the graphics driver only when it is first asked to draw;
/// that call throws when there is no OpenGL ES 3.
class Renderer {
public:
    explicit Renderer(Window& window);
    ~Renderer();

    /// Draws a frame and shows it.
    void Present();
    /// Draws a frame and reads it back, at the screen's size.
    Bitmap Screenshot();

    /// How many the last frame took.
    int DrawCalls() const;

private:
    /// What is kept from one drawn frame to the next.
    struct Drawing;

    Drawing& GetDrawing();

    Window& window;
    std::unique_ptr<Drawing> drawing;
};

} // namespace Platform
