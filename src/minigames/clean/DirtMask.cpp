/*
 * Wipes a grid of dirt values with a soft round brush, stamped along the line between successive
 * points of a stroke, and judges by the share of nearly clean pixels whether the picture is done.
 */
#include "minigames/clean/DirtMask.h"

#include <algorithm>

namespace Com::Pelvanto::Clean {
namespace {

constexpr int BrushRadius = 35;
/// The rings within this are wiped quite clean; beyond it the brush fades out.
constexpr int BrushFadeRadius = 15;
/// Between the stamps of a stroke.
constexpr float Distance = 10;
constexpr std::uint8_t Dirty = 255;
constexpr std::uint8_t CleanBelow = 100;
constexpr float CleanShare = 0.7F;

// Rings 0 to 14 give 0, ring 15 gives 12 and ring 35 gives 255, which wipes nothing. One stamp
// brings pixels below the clean limit out to ring 22, at 97.
std::uint8_t OpacityOf(int ring) {
    const auto faded = static_cast<float>(std::max(ring + 1 - BrushFadeRadius, 0));
    return static_cast<std::uint8_t>(faded / (BrushRadius + 1 - BrushFadeRadius) * Dirty);
}

} // namespace

DirtMask::DirtMask(int width, int height)
    : width(width), height(height), dirt(static_cast<size_t>(width) * height, Dirty), brush(BrushRadius) {}

float DirtMask::Paint(Vec2 point) {
    const Vec2 from = prevPosition.value_or(point);
    const float distance = glm::distance(from, point);
    const int stamps = ToInt(distance / Distance);
    // A move of 30 stamps at 10 and 20, then at its end below. The start was stamped by the call
    // before.
    for (int stamp = 1; stamp < stamps; ++stamp) {
        UpdateMask(Lerp(from, point, static_cast<float>(stamp) / static_cast<float>(stamps)));
    }
    UpdateMask(point);
    prevPosition = point;
    return distance;
}

bool DirtMask::IsClean() const {
    const auto clean = std::ranges::count_if(dirt, [](std::uint8_t opacity) { return opacity < CleanBelow; });
    // More than 70% must be below 100; an empty mask is not clean.
    return CleanShare * static_cast<float>(dirt.size()) < static_cast<float>(clean);
}

void DirtMask::UpdateMask(Vec2 point) {
    const Brush::Offset centre{ToInt(point.x), ToInt(point.y)};
    for (int ring = 0; ring <= BrushRadius; ++ring) {
        const std::uint8_t opacity = OpacityOf(ring);
        for (const Brush::Offset& offset : brush.Pixels()[ring]) {
            const int x = centre.x + offset.x;
            const int y = centre.y + offset.y;
            if (x >= 0 && x < width && y >= 0 && y < height) {
                // The minimum keeps the brush's faded rim from putting dirt back on wiped pixels.
                dirt[x + y * width] = std::min(At(x, y), opacity);
            }
        }
    }
}

} // namespace Com::Pelvanto::Clean
