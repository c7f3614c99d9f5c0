// The field types that refer to other content. Include it wherever one of them is described.
#pragma once

#include "platform/assets/AssetKey.h"
#include "platform/assets/AssetKind.h"
#include "platform/assets/TextTag.h"
#include "platform/scene/Fields.h"

namespace Platform {

/// Reads a key and fails unless the content has an asset of `type` under it. An empty key names nothing.
std::string ReadAssetKey(const Json& json, ReadContext& context, std::string_view type);
AssetHandle ReadAsset(const Json& json, ReadContext& context, const AssetKind& kind);

/// Written "Atlas/Sprite", or as the key of a stand-alone sprite. Instantiating one requests its atlas.
template <>
struct FieldTraits<std::shared_ptr<Sprite>> {
    static void Read(std::shared_ptr<Sprite>& value, const Json& json, ReadContext& context);
    static void Copy(std::shared_ptr<Sprite>& to, const std::shared_ptr<Sprite>& from, Cloner& cloner);
};

/// Written as a key. The asset is loaded with its holder and lives as long.
template <class T>
    requires DecodedAsset<std::remove_const_t<T>>
struct FieldTraits<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& value, const Json& json, ReadContext& context) {
        value = std::static_pointer_cast<T>(ReadAsset(json, context, KindOf<std::remove_const_t<T>>));
    }
};

template <class T>
struct FieldTraits<AssetKey<T>> {
    static void Read(AssetKey<T>& value, const Json& json, ReadContext& context) {
        value.key = ReadAssetKey(json, context, KindOf<T>.type);
    }
};

template <>
struct FieldTraits<TextTag> {
    static void Read(TextTag& value, const Json& json, ReadContext& context);
};

} // namespace Platform
