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

} // namespace Com::Pelvanto::Nyra::Gameplay::BoundsClipper
