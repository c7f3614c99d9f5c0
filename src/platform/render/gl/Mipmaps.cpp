/*
 * Shrinks pictures by averaging two by two pixels, and measures what is visible in them. Of the
 * two ways to halve, one rounds odd sizes up and keeps the last row and column, while the other
 * rounds down to the sizes that GL demands of its levels. The measuring functions take a picture
 * as strips of equal width, stacked from the top, and treat them as one.
 */
#include "platform/render/gl/Mipmaps.h"

#include <algorithm>
#include <bit>

namespace Platform::Mipmaps {
namespace {

/// Works on two channels at a time, each in its half of a word.
Pixel Mean(Pixel a, Pixel b, Pixel c, Pixel d) {
    // Leaves eight free bits above each channel, so that four times 255 plus the rounding, 1022,
    // does not spill into its neighbour. The mask after the shift drops the bits that fall out of
    // the upper channel.
    constexpr std::uint32_t Alternate = 0x00ff00ff;
    constexpr std::uint32_t Rounding = 0x00020002;
    const auto channels = [&](int shift) {
        const auto pair = [shift](Pixel pixel) { return std::bit_cast<std::uint32_t>(pixel) >> shift & Alternate; };
        return ((pair(a) + pair(b) + pair(c) + pair(d) + Rounding) >> 2 & Alternate) << shift;
    };
    return std::bit_cast<Pixel>(channels(0) | channels(8));
}

/// Keeps in `largest` the largest rectangle that stands on the row above `bottom` within columns of these heights.
/// The last height must be zero.
void GrowUnder(std::span<const int> heights, int bottom, std::vector<int>& rising, Rect& largest) {
    rising.clear();
    for (int column = 0; column < std::ssize(heights); ++column) {
        // The stack holds columns of growing height. A lower or equal one ends the rectangles of
        // those before it: with heights 2, 3, 1, 0, the third column closes one of 3 by 1 and then
        // one of 2 by 2, which stays the largest. The final zero closes whatever is left.
        while (!rising.empty() && heights[rising.back()] >= heights[column]) {
            const int height = heights[rising.back()];
            rising.pop_back();
            // The columns in between were popped for being at least as tall, so the rectangle
            // reaches back to just after the next lower one.
            const int left = rising.empty() ? 0 : rising.back() + 1;
            if (static_cast<float>(height * (column - left)) > largest.width * largest.height) {
                largest = Rect::FromCorners(Vec2(left, bottom - height), Vec2(column, bottom));
            }
        }
        rising.push_back(column);
    }
}

} // namespace

glm::ivec2 SizeAt(glm::ivec2 size, int level) {
    // Rounds up: a size of 5 gives 3 at level 1 and 2 at level 2.
    return (size + (1 << level) - 1) >> level;
}

Bitmap Halve(const Bitmap& bitmap) {
    const std::size_t width = bitmap.Width();
    const glm::ivec2 size = SizeAt({width, bitmap.Height()}, 1);
    Bitmap half(size.x, size.y);
    for (int row = 0; row < size.y; ++row) {
        const Pixel* upper = &bitmap.Pixels()[width * row * 2];
        // The last row of an odd height has none below it and is averaged with itself, as is the
        // last column of an odd width.
        const Pixel* lower = row * 2 + 1 < bitmap.Height() ? upper + width : upper;
        Pixel* into = &half.At(0, row);
        for (std::size_t column = 0; column < width / 2; ++column) {
            into[column] = Mean(upper[column * 2], upper[column * 2 + 1], lower[column * 2], lower[column * 2 + 1]);
        }
        if (width % 2 != 0) {
            into[width / 2] = Mean(upper[width - 1], upper[width - 1], lower[width - 1], lower[width - 1]);
        }
    }
    return half;
}

Bitmap HalveDown(const Bitmap& bitmap) {
    const int width = bitmap.Width();
    const int height = bitmap.Height();
    // A width of 5 gives 2, and the fifth column is left out. A side of 1 stays 1, and its only
    // row or column is then read twice.
    Bitmap half(std::max(width / 2, 1), std::max(height / 2, 1));
    for (int row = 0; row < half.Height(); ++row) {
        const int upper = row * 2;
        const int lower = std::min(upper + 1, height - 1);
        for (int column = 0; column < half.Width(); ++column) {
            const int left = column * 2;
            const int right = std::min(left + 1, width - 1);
            half.At(column, row) =
                Mean(bitmap.At(left, upper), bitmap.At(right, upper), bitmap.At(left, lower), bitmap.At(right, lower));
        }
    }
    return half;
}

Bitmap WithGutter(const Bitmap& bitmap) {
    const std::size_t width = bitmap.Width();
    Bitmap padded(bitmap.Width() + 2, bitmap.Height() + 2);
    for (int row = 0; row < padded.Height(); ++row) {
        // Clamping repeats the first and last rows above and below the picture. The copy ends at
        // the right gutter, which takes the row's last pixel.
        const auto source = bitmap.Pixels().subspan(std::clamp(row - 1, 0, bitmap.Height() - 1) * width, width);
        padded.At(0, row) = source.front();
        *std::ranges::copy(source, &padded.At(1, row)).out = source.back();
    }
    return padded;
}

float ReachOf(std::span<const Bitmap> strips, int level, glm::ivec2 size) {
    const Vec2 middle = Vec2(size) / 2.0F;
    const auto scale = static_cast<float>(1 << level);
    float reach = 0;
    int top = 0;
    for (const Bitmap& strip : strips) {
        // The row within the whole picture runs on from strip to strip.
        for (int row = 0; row < strip.Height(); ++row, ++top) {
            for (int column = 0; column < strip.Width(); ++column) {
                if (strip.At(column, row) == Pixel{}) {
                    continue;
                }
                // The corner of the pixel's texels that lies farthest from the middle.
                const Vec2 low = Vec2(column, top) * scale;
                // At level 1 of a picture 5 wide, the third pixel spans texels 4 to 6 and is cut
                // to 5.
                const Vec2 high = glm::min(low + scale, Vec2(size));
                reach = std::max(reach, glm::length(glm::max(glm::abs(low - middle), glm::abs(high - middle))));
            }
        }
    }
    return reach;
}

Rect LargestAreaOf(std::uint8_t alpha, std::span<const Bitmap> strips) {
    // The extra column is never written, so it stays the zero that GrowUnder needs at the end.
    std::vector<int> heights(strips.front().Width() + 1);
    std::vector<int> rising;
    Rect largest;
    int bottom = 0;
    for (const Bitmap& strip : strips) {
        for (int row = 0; row < strip.Height(); ++row) {
            for (int column = 0; column < strip.Width(); ++column) {
                // Counts the matching pixels upwards from this row, across the borders of strips,
                // so that a rectangle may span several.
                heights[column] = strip.At(column, row).a == alpha ? heights[column] + 1 : 0;
            }
            GrowUnder(heights, ++bottom, rising, largest);
        }
    }
    return largest;
}

} // namespace Platform::Mipmaps
