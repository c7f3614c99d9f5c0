#pragma once

#include "core/util/Prelude.h"

#include <string_view>

namespace Revizidur::AssetSystem {

/// Keeps the atlases that the sprites of templates have asked for.
class IAtlasLoader {
public:
    virtual ~IAtlasLoader() = default;

    /// Frees the atlas's pictures. Instantiating one of its sprites loads it again.
    virtual void UnloadAtlas(std::string_view name) = 0;
    /// Whether the atlas has been bound, and not unloaded since.
    virtual bool IsAtlasRegistered(std::string_view name) const = 0;
};

} // namespace Revizidur::AssetSystem
