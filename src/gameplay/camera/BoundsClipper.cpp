/*
 * Works out which part of a picture a camera may show. ClipBounds cuts the picture to the screen's
 * shape; Frame builds on it to give the widest size, the start and the pan bounds, and widens them
 * when something has to stay in view.
 */
#include "gameplay/camera/BoundsClipper.h"

#include "platform/render/Camera.h"
#include "ui/layout/Visibility.h"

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
    // For a 26 by 12 picture at aspect 2.6, matching gives 11 but the width allows only 10, so the
    // result is 26 by 10.
    const float height = std::min({bounds.height, matchedHeight, bounds.width / aspect});
    return Rect::FromCenter(bounds.Center(), {aspect * height, height});
}

Framing Frame(const Camera& cam, const Rect& picture, const Rect& shown, Vec2 start) {
    const Rect clipped = ClipBounds(cam, picture);
    Framing framing{.bounds = clipped, .size = CameraExtensions::LargestSizeWithin(cam, clipped), .start = start};
    if (shown.IsEmpty()) {
        return framing;
    }
    const float aspect = cam.Aspect();
    const float needed = std::max(shown.height, shown.width / aspect) / 2;
    framing.size = std::min(std::max(framing.size, needed), CameraExtensions::LargestSizeWithin(cam, picture));
    const Vec2 half = Vec2(aspect, 1) * framing.size;
    // The inner max keeps the upper limit from falling below the lower one when the view is as
    // large as the picture; clamp is undefined for crossed limits.
    framing.start =
        glm::clamp(shown.Center(), picture.Min() + half, glm::max(picture.Max() - half, picture.Min() + half));
    framing.bounds = clipped.Union(Rect::FromCenter(framing.start, half * 2.0F));
    return framing;
}

} // namespace Com::Pelvanto::Nyra::Gameplay::BoundsClipper
