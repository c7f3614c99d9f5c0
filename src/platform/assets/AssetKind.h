#pragma once

#include "platform/assets/AssetType.h"
#include "platform/assets/Bundle.h"
#include "platform/async/Task.h"

namespace Platform {

class Fields;
class Node;
class Sprite;
class SpriteAtlas;

/// A loaded asset of any class. It stays in memory for as long as a handle on it exists.
using AssetHandle = std::shared_ptr<void>;

/// Teaches the ContentStore a class of asset. A specialisation has `Type`, one of AssetType, and
/// `static std::shared_ptr<T> Decode(std::string key, Bundle)`, which runs on a worker thread.
/// Templates (Node), atlases, sprites and data classes are known already.
template <class T>
struct AssetTraits;

template <class T>
concept DecodedAsset = requires { &AssetTraits<T>::Decode; };

/// Stands for the class that an asset is asked for as. There is one for each class: KindOf<T>.
struct AssetKind {
    std::string_view type;
    /// Null for the classes that the store builds itself.
    AssetHandle (*decode)(std::string key, Bundle bundle) = nullptr;
};

template <class T>
constexpr AssetKind MakeAssetKind() {
    if constexpr (std::same_as<T, Node>) {
        return {AssetType::Template};
    } else if constexpr (std::same_as<T, Sprite>) {
        return {AssetType::Sprite};
    } else if constexpr (std::same_as<T, SpriteAtlas>) {
        return {AssetType::Atlas};
    } else if constexpr (DecodedAsset<T>) {
        // NOLINTNEXTLINE(performance-unnecessary-value-param): some decoders keep what they are given.
        return {AssetTraits<T>::Type, [](std::string key, Bundle bundle) -> AssetHandle {
                    return AssetTraits<T>::Decode(std::move(key), std::move(bundle));
                }};
    } else {
        static_assert(
            requires(T& data, Fields& fields) { data.Describe(fields); },
            "An asset is a data class with Describe, or has AssetTraits");
        return {AssetType::Data};
    }
}

template <class T>
inline constexpr AssetKind KindOf = MakeAssetKind<T>();

/// Gives the outcome of a load the class that it was asked for as.
template <class T>
Task<std::shared_ptr<T>> AssetAs(Task<AssetHandle> load) {
    co_return std::static_pointer_cast<T>(co_await load);
}

} // namespace Platform
