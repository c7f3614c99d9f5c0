#pragma once

#include "platform/async/Ambient.h"
#include "platform/math/Rect.h"

namespace Platform {

/// The surface that the game is drawn on, in pixels from its bottom left. The window keeps it up to date.
class Screen : public Ambient<Screen> {
public:
    static constexpr float DefaultDpi = 160;

    explicit Screen(int width = 1300, int height = 600) : width(width), height(height) {}

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return {width, height}; }
    void Resize(int newWidth, int newHeight) {
        width = std::max(newWidth, 1);
        height = std::max(newHeight, 1);
    }

    float Dpi() const { return dpi; }
    void SetDpi(float value) { dpi = value; }

    /// The part that no notch or rounded corner hides: all of it, as a desktop window has neither.
    Rect SafeArea() const { return {0, 0, Size().x, Size().y}; }

private:
    int width;
    int height;
    float dpi = DefaultDpi;
};

} // namespace Platform
