/*
 * Fetches a prop's drawing from the room's symbols, which come first, or else from the prop set,
 * and then adjusts its colours. A finish takes the place of toning down, and a symbol without a
 * finish keeps its colours.
 */
#include "bake/pictures/PropStore.h"

#include "bake/art/PropSet.h"
#include "bake/art/SvgDocument.h"
#include "bake/pictures/Finish.h"
#include "bake/pipeline/SourceError.h"

#include <algorithm>

namespace Bake::Pictures {

Art::Raster PropStore::Get(const Placement& placement, int size, float saturation) const {
    Art::Raster prop = Draw(placement, size);
    if (!placement.finish.empty()) {
        ApplyFinish(prop, placement);
    } else if (!IsOurs(placement.prop)) {
        ToneDown(prop, saturation);
    }
    return prop;
}

bool PropStore::IsOurs(const std::string& prop) const {
    return std::string_view(room.Find(prop).name()) == "symbol";
}

Art::Raster PropStore::Draw(const Placement& placement, int size) const try {
    return IsOurs(placement.prop) ? DrawSymbol(placement.prop, size) : set.Get(placement.prop, size);
} catch (const std::runtime_error& error) {
    throw SourceError(placement.source, error.what());
}

Art::Raster PropStore::DrawSymbol(const std::string& id, int size) const {
    const Art::SheetSprite symbol = room.Sprite(id);
    Art::RenderOptions options;
    // Fits the longer side to `size`: a symbol of 200 by 50 at size 100 is scaled by 0.5. The 1
    // prevents a division by zero when both sides are 0.
    options.scale = static_cast<float>(size) / static_cast<float>(std::max({symbol.width, symbol.height, 1}));
    const Art::Raster drawn = room.RenderSprite(id, set, options);
    return drawn.Cropped({(drawn.Width() - size) / 2, (drawn.Height() - size) / 2, size, size});
}

} // namespace Bake::Pictures
