#pragma once

#include "core/util/Prelude.h"
#include "platform/assets/AssetKind.h"
#include "platform/async/Cancellation.h"
#include "platform/scene/Node.h"

namespace Revizidur::AssetSystem {

/// Loads content by key and keeps it until it is unloaded. A key that the content lacks fails the task; one that
/// belongs to another class of asset gives null. What is kept already is given without a wait.
class IAssetLoader {
public:
    virtual ~IAssetLoader() = default;

    /// Keeps the whole atlas loaded, until `UnloadAsset<Sprite>(SpriteAddress(atlas, key))`.
    Task<std::shared_ptr<Sprite>> LoadSprite(std::string_view atlas, std::string_view key,
                                             CancellationToken token = {}) {
        return LoadAsset<Sprite>(SpriteAddress(atlas, key), std::move(token));
    }

    template <class T>
    Task<std::shared_ptr<T>> LoadAsset(std::string_view key, CancellationToken token = {}) {
        return AssetAs<T>(Load(std::string(key), &KindOf<T>, std::move(token)));
    }

    /// Every `T` that carries the label.
    template <class T>
    Task<std::vector<std::shared_ptr<T>>> LoadAssets(std::string_view label, CancellationToken token = {}) {
        return AllAs<T>(LoadAll(std::string(label), &KindOf<T>, std::move(token)));
    }

    /// A dormant template, for the caller to instantiate. Unload it as a Node.
    Task<std::shared_ptr<Node>> LoadPrefab(std::string_view key, CancellationToken token = {}) {
        return LoadAsset<Node>(key, std::move(token));
    }

    /// The component `T` on the template's root; null when it has none.
    template <class T>
    Task<std::shared_ptr<T>> LoadPrefab(std::string_view key, CancellationToken token = {}) {
        return ComponentOf<T>(LoadPrefab(key, std::move(token)));
    }

    virtual Task<bool> HasAssetWithKey(std::string key, CancellationToken token = {}) = 0;

    /// Lets go of the asset; its memory is freed as soon as nobody else holds it. Does nothing when it is not kept.
    template <class T>
    void UnloadAsset(std::string_view key) {
        Unload(std::string(key), KindOf<T>);
    }

    template <class T>
    void UnloadAssets(std::string_view label) {
        UnloadAsset<T>(label);
    }

    static std::string SpriteAddress(std::string_view atlas, std::string_view key) {
        return std::string(atlas) + '[' + std::string(key) + ']';
    }

protected:
    virtual Task<AssetHandle> Load(std::string key, const AssetKind* kind, CancellationToken token) = 0;
    virtual Task<std::vector<AssetHandle>> LoadAll(std::string label, const AssetKind* kind,
                                                   CancellationToken token) = 0;
    virtual void Unload(const std::string& key, const AssetKind& kind) = 0;

private:
    template <class T>
    static Task<std::vector<std::shared_ptr<T>>> AllAs(Task<std::vector<AssetHandle>> load) {
        std::vector<std::shared_ptr<T>> assets;
        for (const AssetHandle& asset : co_await load) {
            assets.push_back(std::static_pointer_cast<T>(asset));
        }
        co_return assets;
    }

    template <class T>
    static Task<std::shared_ptr<T>> ComponentOf(Task<std::shared_ptr<Node>> load) {
        const std::shared_ptr<Node> root = co_await load;
        T* component = root ? root->Get<T>() : nullptr;
        co_return component != nullptr ? std::shared_ptr<T>(root, component) : nullptr;
    }
};

} // namespace Revizidur::AssetSystem
