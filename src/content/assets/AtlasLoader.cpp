/*
 * Loads an atlas when the binder asks for it, hands it to the binder's callback, and remembers its
 * name so that it can be unloaded later. A separate signal from the binder fills the set that
 * IsAtlasRegistered reads.
 */
#include "content/assets/AtlasLoader.h"

#include "content/assets/IAssetLoader.h"
#include "platform/assets/ContentStore.h"

namespace Revizidur::AssetSystem {

AtlasLoader::AtlasLoader(IAssetLoader& assetLoader) : assetLoader(assetLoader) {
    const AtlasBinder& binder = ContentStore::Get().Atlases();
    binder.Registered().Subscribe(*this, [this](const std::string& name) { registeredAtlasses.insert(name); });
    binder.Requested().Subscribe(
        *this, [this](const std::string& name, const AtlasBinder::Bind& bind) { LoadAtlas(name, bind).Forget(); });
}

void AtlasLoader::Dispose() {
    GetLifetime().End();
    // Walks a copy, because UnloadAtlas erases from the set during the loop.
    for (const std::string& name : std::set(loadedAtlasses)) {
        UnloadAtlas(name);
    }
}

void AtlasLoader::UnloadAtlas(std::string_view name) {
    const std::string key(name);
    // Only names that LoadAtlas has recorded are let go, so an unknown name or a second call
    // changes nothing.
    if (loadedAtlasses.erase(key) > 0) {
        registeredAtlasses.erase(key);
        assetLoader.UnloadAsset<SpriteAtlas>(key);
    }
}

Task<> AtlasLoader::LoadAtlas(std::string name, AtlasBinder::Bind bind) {
    if (const auto atlas = co_await assetLoader.LoadAsset<SpriteAtlas>(name)) {
        loadedAtlasses.insert(name);
        bind(*atlas);
    }
}

} // namespace Revizidur::AssetSystem
