/*
 * Answers questions about the assets of a bake, loading their contents from the cache on demand.
 * Find and OfType go through Loaded, which fills an asset's slot on first use; the slots stay put
 * because the vector keeps its size, so pointers to them remain valid. HasAsset asks the catalogue
 * alone, while HasSprite and HasTag keep what they learn from loaded assets for the next question.
 */
#include "bake/pipeline/BakedContent.h"

#include "platform/assets/DataRegistry.h"
#include "platform/async/Parallel.h"
#include "platform/scene/TemplateReader.h"

#include <algorithm>

namespace Bake {

using namespace Platform;

// The catalogue and the slots are made from `this->assets`, as the parameter has been moved from
// by then. This relies on `assets` being declared before them.
BakedContent::BakedContent(std::vector<StoredAsset> assets, const Cache& cache)
    : assets(std::move(assets)), cache(cache), catalogue({this->assets.begin(), this->assets.end()}),
      loaded(this->assets.size()) {}

const Asset* BakedContent::Find(std::string_view key, std::string_view type) const {
    const auto found =
        std::ranges::find_if(assets, [&](const auto& asset) { return asset.key == key && asset.type == type; });
    return found == assets.end() ? nullptr : &Loaded(found - assets.begin());
}

std::vector<const Asset*> BakedContent::OfType(std::string_view type) const {
    std::vector<const Asset*> found(assets.size());
    // A task touches only its own index in `found` and `loaded`, so the two vectors need no lock
    // and the order of the assets is kept.
    Platform::ForEachInParallel(assets.size(), [&](std::size_t index) {
        if (assets[index].type == type) {
            found[index] = &Loaded(index);
        }
    });
    std::erase(found, nullptr);
    return found;
}

AssetHandle BakedContent::Read(const Asset& asset) const {
    Container helpers;
    // The references are only asked about, never changed.
    helpers.BindInstance<IContentReferences>(const_cast<BakedContent&>(*this));
    ReadContext context(&helpers, asset.source);
    if (asset.type == AssetType::Template) {
        return ReadTemplate(asset.header, context);
    }
    return DataRegistry::ClassOf(asset.header, context).read(asset.header.at("value"), context);
}

bool BakedContent::HasAsset(const std::string& key, std::string_view type) const {
    return catalogue.Find(key, type) != nullptr;
}

bool BakedContent::HasSprite(const std::string& name) const {
    const std::size_t slash = name.rfind('/');
    if (const bool standsAlone = HasAsset(name, AssetType::Sprite); standsAlone || slash == std::string::npos) {
        return standsAlone;
    }
    // "a/b/c" means the sprite "c" of the atlas "a/b". An unknown atlas leaves an empty set
    // behind, so it is searched for just once.
    const auto [sprites, isNew] = spritesOfAtlas.try_emplace(name.substr(0, slash));
    if (const Asset* atlas = isNew ? Find(sprites->first, AssetType::Atlas) : nullptr) {
        for (const Json& sprite : atlas->header.at("sprites")) {
            sprites->second.insert(sprite.at("name").get<std::string>());
        }
    }
    return sprites->second.contains(name.substr(slash + 1));
}

bool BakedContent::HasTag(const std::string& tag) const {
    if (!tags) {
        // Every language has the same tags.
        tags = nlohmann::json::parse(Find("Language_en", AssetType::File)->blobs.at(0));
    }
    return tags->contains(tag);
}

bool BakedContent::Is(const Asset& asset, const AssetKind& kind) {
    // Data assets of different classes share one type, so their class is compared too.
    return asset.type != AssetType::Data ||
           DataRegistry::ClassOf(asset.header, ReadContext(nullptr, asset.source)).kind == &kind;
}

const Asset& BakedContent::Loaded(std::size_t index) const {
    if (!loaded[index]) {
        loaded[index] = cache.Load(assets[index]);
    }
    return *loaded[index];
}

} // namespace Bake
