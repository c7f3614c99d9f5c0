/*
 * Serves catalogue lookups, download sizes, downloads and loads out of one ContentStore. Loaded
 * handles are kept in a map under their key and kind, where a later load finds them until Unload
 * erases the entry. The overloads that take labels turn them into the catalogue entries that carry
 * all of those labels, then hand over to the overloads that take locations. Initialize brings the
 * catalogue up to date first if the network can be reached.
 */
#include "content/assets/AssetLoader.h"

#include "platform/assets/ContentStore.h"
#include "platform/assets/Network.h"
#include "platform/async/Wait.h"

namespace Revizidur::AssetSystem {

namespace {

/// What a cache entry holds, or nothing when it is a single asset and a list was asked for, or the other way round.
template <class Wanted, class Entry>
Wanted Held(const Entry& entry) {
    const Wanted* held = std::get_if<Wanted>(&entry);
    return held != nullptr ? *held : Wanted();
}

} // namespace

AssetLoader::AssetLoader(BundleStore::AddressRewriter rewriter) : store(ContentStore::Get()) {
    if (rewriter) {
        store.Bundles().SetAddressRewriter(std::move(rewriter));
    }
}

Task<> AssetLoader::Initialize() {
    co_await NextFrame();
    if (Network::Get().IsReachable()) {
        co_await UpdateCatalogs();
    }
}

Task<> AssetLoader::UpdateCatalogs() {
    co_await store.Bundles().UpdateCatalogue();
    // Also when the catalogue is unchanged: a new version of the game leaves the downloads of the old one behind.
    store.Bundles().CleanCache();
}

Task<ResourceLocations> AssetLoader::GetResourceLocations(Labels labels, MergeMode mergeMode) {
    co_return store.GetCatalogue().Select(labels, mergeMode);
}

// Not a coroutine itself: the labels are resolved at the call, so the size is worked out for the
// entries that the catalogue held then.
Task<DownloadRequirement> AssetLoader::IsDownloadRequired(Labels labels) {
    return IsDownloadRequired(store.GetCatalogue().Select(labels, MergeMode::Intersection));
}

Task<DownloadRequirement> AssetLoader::IsDownloadRequired(ResourceLocations locations) {
    co_await NextFrame();
    const std::int64_t size = store.Bundles().DownloadSize(locations);
    co_return DownloadRequirement{size > 0, size};
}

Task<> AssetLoader::Download(Process process, Labels labels) {
    return Download(std::move(process), store.GetCatalogue().Select(labels, MergeMode::Intersection));
}

Task<> AssetLoader::Download(Process process, ResourceLocations locations) {
    // Sizes the content anew after each pass and ends when nothing is missing. If a pass that
    // began with 100 bytes to fetch leaves 40, the next one reports its progress against a total
    // of 40.
    while (const std::int64_t total = (co_await IsDownloadRequired(locations)).totalDownloadBytes) {
        co_await store.Bundles().Download(locations, Guard([process, total](std::int64_t downloaded) {
                                              if (process) {
                                                  process({downloaded, total});
                                              }
                                          }));
    }
}

// Looks the key up in the catalogue only; nothing is loaded or kept.
Task<bool> AssetLoader::HasAssetWithKey(std::string key, CancellationToken token) {
    co_await NextFrame(token);
    co_return store.GetCatalogue().Knows(key);
}

Task<AssetHandle> AssetLoader::Load(std::string key, const AssetKind* kind, CancellationToken token) {
    if (const auto kept = loadedAssets.find({key, kind}); kept != loadedAssets.end()) {
        co_return Held<AssetHandle>(kept->second);
    }
    const AssetHandle asset = co_await WithCancellation(store.Load(key, kind), token);
    // Written only after the load has succeeded, so one that throws leaves no entry and can be
    // tried again. A null handle is kept like any other: the next request for this key and kind
    // gets null without asking the store.
    loadedAssets[{key, kind}] = asset;
    co_return asset;
}

Task<AssetLoader::Assets> AssetLoader::LoadAll(std::string label, const AssetKind* kind, CancellationToken token) {
    if (const auto kept = loadedAssets.find({label, kind}); kept != loadedAssets.end()) {
        co_return Held<Assets>(kept->second);
    }
    std::vector<Task<AssetHandle>> loads;
    for (const CatalogueEntry& entry : co_await GetResourceLocations({label}, MergeMode::Union)) {
        // One label may be on assets of several types; those of other types are passed over.
        if (entry.type == kind->type) {
            loads.push_back(store.Load(entry.key, kind));
        }
    }
    Assets assets;
    // All loads have been requested by now, so that they can overlap. Null handles are dropped
    // from the result, while a load that throws ends the whole request and keeps nothing.
    for (const Task<AssetHandle>& load : loads) {
        if (AssetHandle asset = co_await WithCancellation(load, token)) {
            assets.push_back(std::move(asset));
        }
    }
    // The list is one entry under the label, even when it is empty. Its assets get no entries
    // under their own keys, so a single Unload of the label lets go of them together.
    loadedAssets[{label, kind}] = assets;
    co_return assets;
}

void AssetLoader::Unload(const std::string& key, const AssetKind& kind) {
    // Kinds are compared by address, so the entry is found only with the same kind object that the
    // load was given.
    loadedAssets.erase({key, &kind});
}

} // namespace Revizidur::AssetSystem
