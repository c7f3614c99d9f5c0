/*
 * Tests nodes against the screen or a camera's view, and fits an orthographic view inside a
 * rectangle.
 */
#include "ui/layout/Visibility.h"

#include "platform/render/Screen.h"

namespace Com::Pelvanto::Nyra {

namespace {

constexpr std::array<Vec2, 4> Corners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

} // namespace

int RectTransformExtensions::CountCornersVisibleFrom(const Node& node, const Camera* camera) {
    const Rect screen = Rect::FromCorners({0, 0}, Screen::Get().Size());
    return static_cast<int>(std::ranges::count_if(Corners, [&](Vec2 corner) {
        const Vec3 point = node.ToWorld(Vec3(node.LocalRect().At(corner), 0));
        return screen.Contains(camera ? camera->WorldToScreen(point) : point);
    }));
}

bool RectTransformExtensions::IsVisible(const Node& node, const Camera* camera) {
    return node.IsActive() && CountCornersVisibleFrom(node, camera) > 0;
}

bool TransformExtensions::IsVisible(const Node& node, const Camera& camera) {
    const Vec3 point = camera.WorldToViewport(node.Position());
    // Equality with the clamped value means from 0 to 1 inclusive. The depth test is needed
    // because points behind the camera can project into that range too.
    return point.x == Clamp01(point.x) && point.y == Clamp01(point.y) && point.z > 0;
}

Rect CameraExtensions::OrthographicBounds(const Camera& camera) {
    // The orthographic size is half the view's height: size 5 at aspect 1.5 sees 15 by 10.
    return Rect::FromCenter(camera.GetNode().Position(), Vec2(camera.Aspect(), 1) * 2.0F * camera.OrthographicSize());
}

float CameraExtensions::LargestSizeWithin(const Camera& camera, const Rect& bounds) {
    // Bounds of 30 by 10 at aspect 1.5 allow a height of 10 or 20; the smaller gives size 5.
    return std::min(bounds.height, bounds.width / camera.Aspect()) / 2;
}

Vec2 CameraExtensions::KeptWithin(const Camera& camera, const Rect& bounds, Vec2 position) {
    const Vec2 halfView = OrthographicBounds(camera).Size() / 2.0F;
    // The lower limit is applied last, so it wins when the bounds are smaller than the view.
    return glm::max(bounds.Min() + halfView, glm::min(position, bounds.Max() - halfView));
}

} // namespace Com::Pelvanto::Nyra
