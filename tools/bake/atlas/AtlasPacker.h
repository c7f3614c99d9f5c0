#pragma once

#include "bake/atlas/AtlasSprite.h"
#include "bake/pipeline/Asset.h"

namespace Bake {

inline constexpr int DefaultAtlasQuality = 90;

/// Compresses each sprite by itself and returns an asset of the type Atlas, for the caller to give a key and
/// labels. Quality is 0 to 100, where 100 is lossless. Throws if a sprite is empty, too large or named twice.
Asset PackAtlas(const std::vector<AtlasSprite>& sprites, int quality = DefaultAtlasQuality);

} // namespace Bake
