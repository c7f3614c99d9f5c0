#pragma once

#include "core/util/Prelude.h"
#include "platform/render/Camera.h"

namespace Com::Pelvanto::Nyra {

/// Whether a node's rectangle is on the screen. Without a camera, its world units are taken as pixels.
namespace RectTransformExtensions {
int CountCornersVisibleFrom(const Node& node, const Camera* camera = nullptr);
/// Active, with a corner on the screen.
bool IsVisible(const Node& node, const Camera* camera = nullptr);
} // namespace RectTransformExtensions

namespace TransformExtensions {
/// Whether the node's position is in front of the camera and within its view.
bool IsVisible(const Node& node, const Camera& camera);
} // namespace TransformExtensions

namespace CameraExtensions {
/// The part of the world that an orthographic camera sees.
Rect OrthographicBounds(const Camera& camera);
/// The largest orthographic size at which it sees nothing beyond `bounds`.
float LargestSizeWithin(const Camera& camera, const Rect& bounds);
/// The nearest place to `position` from which it sees nothing beyond `bounds`.
Vec2 KeptWithin(const Camera& camera, const Rect& bounds, Vec2 position);
} // namespace CameraExtensions

} // namespace Com::Pelvanto::Nyra
