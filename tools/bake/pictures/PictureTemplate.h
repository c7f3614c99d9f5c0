#pragma once

#include "bake/pictures/Painting.h"

namespace Bake::Pictures {

inline constexpr float PaintedPixelsPerUnit = 100 * PaintScale;
inline constexpr const char* RoomSprite = "Room";

/// What both a figure's node and its sprite are called.
std::string NameOf(const Figure& figure);

/// The tree that a level instantiates: the room, centred on the root, and a tappable node for each figure. A figure's
/// node is at the centre of its bounds, where its sprite must have its pivot.
Platform::Json TemplateOf(const Picture& picture, const Painting& painting);

} // namespace Bake::Pictures
