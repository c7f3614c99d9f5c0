#pragma once

#include "core/util/Prelude.h"

#include <string>

namespace Revizidur::AssetSystem {

class IAssetLoader;
class IAtlasLoader;

/// A template and the atlas of the same name that stay in memory from one scene to the next, until another key takes
/// their place. Playing the same one again loads nothing twice.
class KeptContent {
public:
    /// Empty before the first.
    const std::string& Key() const { return key; }
    /// Frees the template and atlas kept so far, unless they are `next`'s, and keeps `next`'s from now on.
    void Replace(std::string next, IAtlasLoader& atlasLoader, IAssetLoader& assetLoader);

private:
    std::string key;
};

} // namespace Revizidur::AssetSystem
