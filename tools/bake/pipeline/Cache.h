#pragma once

#include "bake/pipeline/Asset.h"
#include "bake/pipeline/StoredAsset.h"
#include "platform/storage/FileDescriptor.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace Bake {

/// Results of earlier bakes, filed under a hash of all that went into them. Any number of threads and bakes can share
/// one folder, and it can be deleted between bakes. A recipe is any text that says what a result was made from.
class Cache {
public:
    explicit Cache(std::filesystem::path folder);

    std::optional<std::string> Find(std::string_view recipe) const;
    void Put(std::string_view recipe, std::string_view bytes) const;

    /// Waits until nobody else is working on `recipe`, and keeps them out while the result lives.
    std::unique_ptr<Platform::FileDescriptor> Claim(std::string_view recipe) const;

    /// Nothing unless the list and all of its bundles are there.
    std::optional<std::vector<StoredAsset>> FindAssets(std::string_view recipe) const;
    std::vector<StoredAsset> PutAssets(std::string_view recipe, std::vector<Asset> assets) const;
    Asset Load(const StoredAsset& asset) const;
    std::filesystem::path BundlePath(const Platform::CatalogueEntry& asset) const;

private:
    StoredAsset Store(Asset asset) const;
    bool Holds(const StoredAsset& asset) const;

    std::filesystem::path folder;
};

} // namespace Bake
