#pragma once

#include "bake/pipeline/Cache.h"
#include "platform/assets/Catalogue.h"

namespace Bake {

/// Everything that a bake has made, for the checks to look through.
class BakedContent {
public:
    BakedContent(std::vector<StoredAsset> assets, const Cache& cache);

    const Platform::Catalogue& Catalogue() const { return catalogue; }

    /// Null when there is no such asset. It is read on first use and lives as long as this object.
    const Asset* Find(std::string_view key, std::string_view type) const;
    std::vector<const Asset*> OfType(std::string_view type) const;

    /// Whether `name` is "Atlas/Sprite" or the key of a stand-alone sprite.
    bool HasSprite(std::string_view name) const;

private:
    const Asset& Loaded(std::size_t index) const;

    std::vector<StoredAsset> assets;
    const Cache& cache;
    Platform::Catalogue catalogue;
    mutable std::vector<std::optional<Asset>> loaded;
};

} // namespace Bake
