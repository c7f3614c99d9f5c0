#pragma once

#include "bake/pipeline/Cache.h"
#include "platform/assets/Catalogue.h"
#include "platform/assets/IContentReferences.h"

#include <map>
#include <set>

namespace Bake {

/// Everything that a bake has made, for the checks to look through.
class BakedContent final : public Platform::IContentReferences {
public:
    BakedContent(std::vector<StoredAsset> assets, const Cache& cache);

    const Platform::Catalogue& Catalogue() const { return catalogue; }

    /// Null when there is no such asset. It is read on first use and lives as long as this object.
    const Asset* Find(std::string_view key, std::string_view type) const;
    std::vector<const Asset*> OfType(std::string_view type) const;

    /// Reads a template (as a Node) or a data asset as the game would, except that what it refers to is left null.
    /// Throws at the first fault.
    Platform::AssetHandle Read(const Asset& asset) const;

    /// Null when there is no such asset.
    template <class T>
    std::shared_ptr<T> Read(std::string_view key) const {
        const Asset* asset = Find(key, Platform::KindOf<T>.type);
        return asset != nullptr && Is(*asset, Platform::KindOf<T>) ? std::static_pointer_cast<T>(Read(*asset))
                                                                   : nullptr;
    }

    bool HasAsset(const std::string& key, std::string_view type) const override;
    bool HasSprite(const std::string& name) const override;
    bool HasTag(const std::string& tag) const override;

private:
    Platform::AssetHandle GetAsset(const std::string& /*key*/, const Platform::AssetKind& /*kind*/) override {
        return nullptr;
    }
    std::shared_ptr<Platform::Sprite> GetSprite(const std::string& /*name*/) override { return nullptr; }

    static bool Is(const Asset& asset, const Platform::AssetKind& kind);
    const Asset& Loaded(std::size_t index) const;

    std::vector<StoredAsset> assets;
    const Cache& cache;
    Platform::Catalogue catalogue;
    mutable std::vector<std::optional<Asset>> loaded;
    mutable std::map<std::string, std::set<std::string>> spritesOfAtlas;
    mutable std::optional<nlohmann::json> tags;
};

} // namespace Bake
