/*
 * Answers a reading's references from memory where it can, and otherwise records what must still
 * be loaded, for ContentStore to wait on.
 */
#include "platform/assets/LoadedReferences.h"

#include "platform/assets/ContentStore.h"
#include "platform/async/Wait.h"

namespace Platform {

AssetHandle LoadedReferences::GetAsset(const std::string& key, const AssetKind& kind) {
    if (AssetHandle asset = store.FindLoaded(key, kind)) {
        return asset;
    }
    if (decoding == Decoding::AtOnce && kind.decode != nullptr) {
        return kind.decode(key, store.ReadNow(key, kind.type));
    }
    // A holder may name the same asset several times; one task serves them all.
    if (!loads.contains({key, &kind})) {
        loads[{key, &kind}] = store.Load(key, &kind);
    }
    return nullptr;
}

std::shared_ptr<Sprite> LoadedReferences::GetSprite(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    // "UI/Icons/Star" is first sought as a sprite of its own; failing that, it is "Star" in the
    // atlas "UI/Icons", declared at once, before any picture is there.
    if (slash == std::string::npos || store.GetCatalogue().Find(name, AssetType::Sprite) != nullptr) {
        return std::static_pointer_cast<Sprite>(GetAsset(name, KindOf<Sprite>));
    }
    const std::string& atlas = *atlases.insert(name.substr(0, slash)).first;
    return store.Atlases().Declare(atlas, name.substr(slash + 1));
}

std::vector<Task<>> LoadedReferences::Loads() const {
    std::vector<Task<>> tasks;
    tasks.reserve(loads.size());
    for (const auto& [address, load] : loads) {
        tasks.push_back(WithoutResult(load));
    }
    return tasks;
}

} // namespace Platform
