#pragma once

#include "platform/math/Rect.h"
#include "platform/render/Bitmap.h"

/// The work on pixels that brings a packed picture to the device. All of it is safe on any thread.
namespace Platform::Mipmaps {

/// Level 0 is the picture itself, and each further one is half as wide and high as the last.
inline constexpr int Levels = 4;

/// An odd side is rounded up.
glm::ivec2 SizeAt(glm::ivec2 size, int level);
Bitmap Halve(const Bitmap& bitmap);
/// The same, but sized as the device sizes the levels of a whole texture: an odd side is rounded down, and a side of
/// one stays.
Bitmap HalveDown(const Bitmap& bitmap);

/// With its outermost pixels repeated once all round, so that filtering on a shared page never reaches a neighbour.
Bitmap WithGutter(const Bitmap& bitmap);

/// The largest rectangle, in pixels from the top left, in which every pixel has that alpha. The strips are one picture.
Rect LargestAreaOf(std::uint8_t alpha, std::span<const Bitmap> strips);

/// How far from the middle of a picture of `size` anything shows, in its texels, as its level `level` tells: the
/// strips are that level. Every pixel of that level that is not clear counts as wholly shown.
float ReachOf(std::span<const Bitmap> strips, int level, glm::ivec2 size);

} // namespace Platform::Mipmaps
