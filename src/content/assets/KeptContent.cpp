/*
 * Swaps the kept key and first lets go of the old atlas and template, unless there was none or the
 * key stays the same.
 */
#include "content/assets/KeptContent.h"

#include "content/assets/IAssetLoader.h"
#include "content/assets/IAtlasLoader.h"

namespace Revizidur::AssetSystem {

void KeptContent::Replace(std::string next, IAtlasLoader& atlasLoader, IAssetLoader& assetLoader) {
    if (!key.empty() && key != next) {
        atlasLoader.UnloadAtlas(key);
        assetLoader.UnloadAsset<Node>(key);
    }
    key = std::move(next);
}

} // namespace Revizidur::AssetSystem
