#pragma once

#include "content/assets/IAssetDownloader.h"
#include "content/assets/IAssetInitializer.h"
#include "content/assets/IAssetLoader.h"
#include "platform/assets/BundleStore.h"

#include <map>
#include <variant>

namespace Platform {
class ContentStore;
}

namespace Revizidur::AssetSystem {

/// The one way from the game to its content. Loads of one key that overlap share their work.
class AssetLoader final : public IAssetInitializer, public IAssetDownloader, public IAssetLoader, public Owner {
public:
    /// Works on the application's ContentStore. Every download's address passes through `rewriter`, if there is one.
    explicit AssetLoader(BundleStore::AddressRewriter rewriter = {});

    Task<> Initialize() override;

    Task<ResourceLocations> GetResourceLocations(Labels labels, MergeMode mergeMode) override;
    Task<DownloadRequirement> IsDownloadRequired(Labels labels) override;
    Task<DownloadRequirement> IsDownloadRequired(ResourceLocations locations) override;
    Task<> Download(Process process, Labels labels) override;
    Task<> Download(Process process, ResourceLocations locations) override;

    Task<bool> HasAssetWithKey(std::string key, CancellationToken token) override;

private:
    using Assets = std::vector<AssetHandle>;

    Task<AssetHandle> Load(std::string key, const AssetKind* kind, CancellationToken token) override;
    Task<Assets> LoadAll(std::string label, const AssetKind* kind, CancellationToken token) override;
    void Unload(const std::string& key, const AssetKind& kind) override;

    Task<> UpdateCatalogs();

    ContentStore& store;
    std::map<std::pair<std::string, const AssetKind*>, std::variant<AssetHandle, Assets>> loadedAssets;
};

} // namespace Revizidur::AssetSystem
