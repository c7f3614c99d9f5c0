#include "gameplay/camera/BoundsClipper.h"

#include "platform/render/Camera.h"

namespace Com::Pelvanto::Nyra::Gameplay::BoundsClipper {

namespace {

/// The screen that the pictures are made for.
constexpr Vec2 ReferenceResolution{2600, 1200};
constexpr float MatchWidthOrHeight = 0.5F;

} // namespace

Rect ClipBounds(const Camera& cam, const Rect& bounds) {
    const float aspect = cam.Aspect() / std::min(cam.ViewportRect().width, 1.0F);
    const float widthMatch = ReferenceResolution.x / ReferenceResolution.y / aspect;
    const float matchedHeight = bounds.height * Lerp(widthMatch, 1.0F, MatchWidthOrHeight);
    const float height = std::min({bounds.height, matchedHeight, bounds.width / aspect});
    return Rect::FromCenter(bounds.Center(), {aspect * height, height});
}

} // namespace Com::Pelvanto::Nyra::Gameplay::BoundsClipper
