#pragma once

#include "platform/assets/AssetKind.h"
#include "platform/assets/AtlasBinder.h"
#include "platform/assets/BundleStore.h"
#include "platform/async/Ambient.h"

#include <future>
#include <optional>
#include <set>

namespace Platform {

class ReadContext;

/// Loads assets by key. An asset is in memory once, and only for as long as someone holds it.
class ContentStore final : public Ambient<ContentStore>, public Owner {
public:
    ContentStore(ContentPlaces places, WebClient& web);
    ~ContentStore() { GetLifetime().End(); }

    const Catalogue& GetCatalogue() const { return bundles.GetCatalogue(); }
    BundleStore& Bundles() { return bundles; }
    AtlasBinder& Atlases() { return atlases; }

    /// Takes a frame at least, and downloads the asset first if need be. Gives null when the key is that of another
    /// class of asset, and throws when there is no such key. A sprite in an atlas has the key "Atlas[Sprite]" or
    /// "Atlas/Sprite" and keeps its atlas loaded. A template comes dormant, with those of its atlases bound that are on
    /// the device.
    template <class T>
    Task<std::shared_ptr<T>> Load(std::string key) {
        return AssetAs<T>(Load(std::move(key), &KindOf<T>));
    }

    Task<AssetHandle> Load(std::string key, const AssetKind* kind);

    /// Null unless the asset is in memory.
    AssetHandle FindLoaded(const std::string& key, const AssetKind& kind) const;

    /// Reads a bundle that is on the device, here and now; for the little that cannot wait a frame.
    Bundle ReadNow(std::string_view key, std::string_view type) const;

    /// Reads a built-in data asset here and now. It may refer to sprites in atlases and to files, not to templates or
    /// other data. Throws when there is no such asset of that class.
    template <class T>
    std::shared_ptr<T> LoadNow(const std::string& key) {
        return std::static_pointer_cast<T>(LoadDataNow(key, KindOf<T>));
    }

    /// Starts reading an asset of class `T`, built in or downloaded, on a worker, for a load of it that is to come, so
    /// that the load takes what was read, waiting for it if need be, unless a newer download has replaced it meanwhile.
    /// Does nothing for an asset that is not on the device.
    template <class T>
    void ReadAhead(const std::string& key) {
        ReadAhead(key, KindOf<T>.type);
    }

    void ReadAhead(const std::string& key, std::string_view type);

    /// Makes the template `key` the world's scene, under that name. See World::LoadScene.
    Task<> LoadScene(std::string key);

private:
    struct Slot {
        std::weak_ptr<void> asset;
        Task<AssetHandle> loading;
    };

    using Read = std::function<AssetHandle(ReadContext&)>;

    Task<AssetHandle> LoadAnew(std::string key, const AssetKind* kind);
    Task<AssetHandle> LoadSprite(CatalogueEntry entry);
    Task<AssetHandle> LoadAtlasSprite(std::string address);
    Task<AssetHandle> LoadAtlas(CatalogueEntry entry);
    Task<AssetHandle> LoadDescribed(CatalogueEntry entry, const AssetKind* kind);
    Task<AssetHandle> ReadWithReferences(std::string key, Read read);
    AssetHandle LoadDataNow(const std::string& key, const AssetKind& kind);
    /// The reading that ReadAhead began of it, if any.
    std::optional<std::future<Bundle>> TakeReadAhead(const std::string& key, std::string_view type);
    /// What ReadAhead read of it, or else a reading here and now.
    Bundle TakeReadNow(const std::string& key, std::string_view type);
    /// What ReadAhead read of it, or else a reading on a worker.
    Task<std::shared_ptr<Bundle>> ReadInBackground(CatalogueEntry entry);
    std::vector<Task<>> RequestAtlases(const std::set<std::string>& names);
    bool IsAtlasPresent(const std::string& name) const;
    void OnDownloaded(const CatalogueEntry& entry);

    BundleStore bundles;
    AtlasBinder atlases;
    std::map<std::pair<std::string, const AssetKind*>, Slot> slots;
    /// Atlases that loaded assets refer to and that are still to be downloaded.
    std::set<std::string> awaitedAtlases;
    struct ReadingAhead {
        /// That of the bundle being read.
        std::string hash;
        std::future<Bundle> bundle;
    };

    std::map<std::pair<std::string, std::string>, ReadingAhead> readAhead;
};

} // namespace Platform
