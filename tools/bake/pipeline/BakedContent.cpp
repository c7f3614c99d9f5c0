#include "bake/pipeline/BakedContent.h"

#include "bake/pipeline/Parallel.h"

#include <algorithm>

namespace Bake {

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
    ForEachInParallel(assets.size(), [&](std::size_t index) {
        if (assets[index].type == type) {
            found[index] = &Loaded(index);
        }
    });
    std::erase(found, nullptr);
    return found;
}

bool BakedContent::HasSprite(std::string_view name) const {
    if (catalogue.Find(name, AssetType::Sprite)) {
        return true;
    }
    const std::size_t slash = name.rfind('/');
    const Asset* atlas = slash == std::string_view::npos ? nullptr : Find(name.substr(0, slash), AssetType::Atlas);
    return atlas && std::ranges::any_of(atlas->header.at("sprites"), [&](const Json& sprite) {
               return sprite.at("name").get_ref<const std::string&>() == name.substr(slash + 1);
           });
}

const Asset& BakedContent::Loaded(std::size_t index) const {
    if (!loaded[index]) {
        loaded[index] = cache.Load(assets[index]);
    }
    return *loaded[index];
}

} // namespace Bake
