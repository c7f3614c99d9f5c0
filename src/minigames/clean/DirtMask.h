#pragma once

#include "core/util/Prelude.h"
#include "minigames/clean/Brush.h"
#include "platform/math/Math.h"

#include <cstdint>
#include <optional>

namespace Com::Pelvanto::Clean {

/// How dirty each pixel of a picture is, from 255 down to 0. Row 0 is at the bottom. Dirt only ever comes off.
class DirtMask {
public:
    DirtMask(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }
    std::uint8_t At(int x, int y) const { return dirt[x + y * width]; }

    /// Wipes from the stroke's last point, if it has one, to `point`, and gives the distance between the two.
    float Paint(Vec2 point);
    void EndStroke() { prevPosition.reset(); }

    /// Whether so little is left that the rest may go.
    bool IsClean() const;

private:
    void UpdateMask(Vec2 point);

    int width;
    int height;
    std::vector<std::uint8_t> dirt;
    Brush brush;
    std::optional<Vec2> prevPosition;
};

} // namespace Com::Pelvanto::Clean
