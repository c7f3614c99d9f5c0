#pragma once

#include "core/util/Prelude.h"
#include "platform/math/Rect.h"

namespace Platform {
class Camera;
}

namespace Com::Pelvanto::Nyra::Gameplay::BoundsClipper {

/// The part of a picture that is played on this screen: of the screen's shape, about the same centre. A camera that
/// has only a strip of the screen counts as having all its width.
Rect ClipBounds(const Camera& cam, const Rect& bounds);

/// How a camera first shows a picture, and how far it may pan.
struct Framing {
    Rect bounds;
    /// The orthographic size of the widest view.
    float size = 0;
    Vec2 start{0};
};

/// The widest view of the picture that this screen gets, from `start`. When `shown` is not empty, that view holds
/// all of it, centred on it, as far as the picture reaches: the camera zooms out further where it must.
Framing Frame(const Camera& cam, const Rect& picture, const Rect& shown, Vec2 start);

} // namespace Com::Pelvanto::Nyra::Gameplay::BoundsClipper
