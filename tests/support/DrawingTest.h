/*
 * Lets a test put cameras and coloured squares into the scene, render it to an offscreen window
 * and check the colour at a point of the world. A test adds a camera first, then squares, then
 * asks for pixels. Each such question takes a new screenshot, so changes made in between show up.
 */
#pragma once

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Window.h"
#include "support/ContentTest.h"

namespace Platform {

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Pixel
// for failures to print the channels.
inline void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}

} // namespace Platform

namespace Testing {

// Each channel may be off by 6: for an expected 255, 249 passes and 248 fails. Alpha is not
// compared.
MATCHER_P3(IsColor, red, green, blue, "") {
    constexpr int Tolerance = 6;
    return std::abs(arg.r - red) <= Tolerance && std::abs(arg.g - green) <= Tolerance &&
           std::abs(arg.b - blue) <= Tolerance;
}

/// Draws whatever a test tells it to.
struct Sketch final : Platform::Drawable {
    explicit Sketch(std::function<void(Platform::DrawList&)> draw) : draw(std::move(draw)) {}
    void Draw(Platform::DrawList& list) override { draw(list); }
    std::function<void(Platform::DrawList&)> draw;
};

/// A screen of 200 by 100 pixels that is really drawn. Its cameras show 10 pixels a unit.
class DrawingTest : public ContentTest {
protected:
    static Platform::SpritePtr Solid(Platform::Color color, int size = 100) {
        return Platform::Sprite::FromTexture(
            std::make_shared<Platform::Texture>(Platform::Bitmap(size, size, Platform::Pixel::FromColor(color))));
    }

    Platform::Camera& AddCamera(float depth = 0) {
        auto& camera = world.Scene().AddChild("Camera").Add<Platform::Camera>();
        camera.GetNode().SetPosition(Platform::Vec3(0, 0, -10));
        // The size is half the height of the view: 5 gives 10 units over 100 pixels.
        camera.SetOrthographicSize(5);
        camera.SetDepth(depth);
        return camera;
    }

    Platform::SpriteRenderer& AddSquare(Platform::Color color, Platform::Vec3 centre, float side = 2) {
        auto& square = world.Scene().AddChild("Square").Add<Platform::SpriteRenderer>();
        square.GetNode().SetPosition(centre);
        square.SetSprite(Solid(color));
        square.SetSize(Platform::Vec2(side));
        return square;
    }

    /// Draws a frame and gives the pixel that shows this point of the world.
    Platform::Pixel Seen(float x, float y) {
        // The world's origin is at pixel (100, 50) and rows count downwards, so (1, 2) reads pixel
        // (110, 30). This holds only while the camera stays where AddCamera put it.
        return renderer.Screenshot().At(Platform::ToInt(100 + x * 10), Platform::ToInt(50 - y * 10));
    }

    Platform::Window window{{.width = 200, .height = 100, .offscreen = true}};
    // Declared after the window that it is built on, and so destroyed before it.
    Platform::Renderer renderer{window};
};

} // namespace Testing
