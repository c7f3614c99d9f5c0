/*
 * Crops a sprite to the bounds of its drawing and restates the pivot as fractions of the smaller
 * picture.
 */
#include "bake/atlas/AtlasSprite.h"

namespace Bake {

void AtlasSprite::Trim() {
    const Art::Area kept = picture.Bounds();
    if (kept.Empty()) {
        return;
    }
    const int below = picture.Height() - kept.y - kept.height;
    // Areas count from the top but the pivot from the bottom. With a height of 100, y 10 and 60
    // rows kept, 30 lie below, so 0.5 becomes (50 - 30) / 60, or 0.33.
    pivot = {(pivot[0] * picture.Width() - kept.x) / kept.width, (pivot[1] * picture.Height() - below) / kept.height};
    picture = picture.Cropped(kept);
}

} // namespace Bake
