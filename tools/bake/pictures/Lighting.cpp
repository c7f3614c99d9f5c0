#include "bake/pictures/Lighting.h"

#include "bake/pictures/Rgb.h"

#include <algorithm>

namespace Bake::Pictures {
namespace {

/// Brightens by `gain` without ever burning out: white stays white, and darker colours keep their differences.
Rgb Expose(Rgb colour, Rgb gain) {
    return colour * gain / (1.0F + colour * colour * glm::max(gain - 1.0F, 0.0F));
}

} // namespace

void Lighting::Apply(Art::Raster& raster, int x, int y) const {
    for (int row = 0; row < raster.Height(); ++row) {
        const int lightY = std::clamp(y + row, 0, light.Height() - 1);
        for (int column = 0; column < raster.Width(); ++column) {
            const int lightX = std::clamp(x + column, 0, light.Width() - 1);
            Recolour(raster.At(column, row), [&](Rgb colour) {
                const Rgb lit = Expose(colour, OverBlack(light.At(lightX, lightY)) * 2.0F);
                return 1.0F - (1.0F - lit) * (1.0F - OverBlack(glow.At(lightX, lightY)));
            });
        }
    }
}

} // namespace Bake::Pictures
