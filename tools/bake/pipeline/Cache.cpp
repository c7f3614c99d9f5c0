/*
 * Keeps results on disk in three folders: texts in "results" and lock files in "claims", both
 * named by the SHA-256 of their recipe, and packed assets in "bundles". PutAssets stores the
 * bundles and then files a JSON list of them as an ordinary result; FindAssets reads that list
 * back and accepts it only when its bundles are there, and Load unpacks one of them.
 */
#include "bake/pipeline/Cache.h"

#include "platform/storage/Files.h"
#include "platform/storage/Sha256.h"

#include <fcntl.h>

#include <utility>

namespace Bake {

using namespace Platform;
namespace fs = std::filesystem;

Cache::Cache(fs::path folder) : folder(std::move(folder)) {
    // Claim opens its lock file here with O_CREAT, which creates a file but not the folder around
    // it.
    fs::create_directories(this->folder / "claims");
}

std::optional<std::string> Cache::Find(std::string_view recipe) const {
    return Files::ReadIfPresent(folder / "results" / Sha256::Hex(recipe));
}

void Cache::Put(std::string_view recipe, std::string_view bytes) const {
    Files::Write(folder / "results" / Sha256::Hex(recipe), bytes, Files::Durability::Unsynced);
}

std::unique_ptr<FileDescriptor> Cache::Claim(std::string_view recipe) const {
    auto claim = std::make_unique<FileDescriptor>(folder / "claims" / Sha256::Hex(recipe), O_RDWR | O_CREAT);
    claim->Lock();
    return claim;
}

std::optional<std::vector<StoredAsset>> Cache::FindAssets(std::string_view recipe) const {
    // A missing result turns into the empty text, which is no JSON. As parsing is told not to
    // throw, a missing list and a damaged one both end as "not an array" and count as nothing
    // found.
    const Json list = Json::parse(Find(recipe).value_or(""), nullptr, false);
    if (!list.is_array()) {
        return std::nullopt;
    }
    std::vector<StoredAsset> assets;
    for (const Json& row : list) {
        // The columns are taken by position, so their order has to match the array that PutAssets
        // writes.
        assets.push_back({{row.at(0), row.at(1), row.at(2), row.at(3), row.at(4)}, row.at(5)});
        if (!Holds(assets.back())) {
            return std::nullopt;
        }
    }
    return assets;
}

std::vector<StoredAsset> Cache::PutAssets(std::string_view recipe, std::vector<Asset> assets) const {
    std::vector<StoredAsset> stored;
    Json list = Json::array();
    for (Asset& asset : assets) {
        // `row` is good only until the next emplace_back, which may move the elements.
        const StoredAsset& row = stored.emplace_back(Store(std::move(asset)));
        list.push_back(Json::array({row.key, row.type, row.labels, row.hash, row.size, row.source}));
    }
    // The list goes last: a bake that stops before this leaves bundles without a list, which
    // FindAssets reports as nothing found.
    Put(recipe, list.dump());
    return stored;
}

Asset Cache::Load(const StoredAsset& asset) const {
    Bundle bundle = Bundle::Unpack(Files::Read(BundlePath(asset)));
    return {asset.key, asset.type, asset.labels, std::move(bundle.header), std::move(bundle.blobs), asset.source};
}

fs::path Cache::BundlePath(const CatalogueEntry& asset) const {
    return folder / "bundles" / asset.FileName();
}

StoredAsset Cache::Store(Asset asset) const {
    const std::string bytes = Bundle{std::move(asset.header), std::move(asset.blobs)}.Pack();
    StoredAsset stored{{asset.key, asset.type, asset.labels, Sha256::Hex(bytes), std::ssize(bytes)}, asset.source};
    if (!Holds(stored)) {
        Files::Write(BundlePath(stored), bytes, Files::Durability::Unsynced);
    }
    return stored;
}

bool Cache::Holds(const StoredAsset& asset) const {
    // With an error code, file_size returns the largest unsigned value for a missing file instead
    // of throwing. cmp_equal compares by value, so a signed -1 would not match it as it would with
    // ==.
    std::error_code missing;
    return std::cmp_equal(fs::file_size(BundlePath(asset), missing), asset.size);
}

} // namespace Bake
