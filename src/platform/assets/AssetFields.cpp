/*
 * Turns the keys written in content JSON into assets, sprites and text tags. Each reader takes the
 * key as a string, then asks the IContentReferences in its context whether such a thing exists,
 * and for the object itself where the field holds one. A context without that service leaves the
 * key unchecked and the object null.
 */
#include "platform/assets/AssetFields.h"

#include "platform/assets/ContentStore.h"
#include "platform/assets/IContentReferences.h"

namespace Platform {

std::string ReadAssetKey(const Json& json, ReadContext& context, std::string_view type) {
    auto key = ReadAs<std::string>(json, context);
    const auto* content = context.Find<IContentReferences>();
    // Sprites have a lookup of their own because "Atlas/Sprite" names a picture inside an atlas,
    // not an asset of the catalogue.
    if (content != nullptr && !key.empty() &&
        !(type == AssetType::Sprite ? content->HasSprite(key) : content->HasAsset(key, type))) {
        context.Fail(fmt::format("there is no {} \"{}\"", type, key));
    }
    return key;
}

AssetHandle ReadAsset(const Json& json, ReadContext& context, const AssetKind& kind) {
    const std::string key = ReadAssetKey(json, context, kind.type);
    auto* content = context.Find<IContentReferences>();
    return content != nullptr && !key.empty() ? content->GetAsset(key, kind) : nullptr;
}

void FieldTraits<std::shared_ptr<Sprite>>::Read(std::shared_ptr<Sprite>& value, const Json& json,
                                                ReadContext& context) {
    const std::string name = ReadAssetKey(json, context, AssetType::Sprite);
    auto* content = context.Find<IContentReferences>();
    value = content != nullptr && !name.empty() ? content->GetSprite(name) : nullptr;
}

void FieldTraits<std::shared_ptr<Sprite>>::Copy(std::shared_ptr<Sprite>& to, const std::shared_ptr<Sprite>& from,
                                                Cloner& /*cloner*/) {
    to = from;
    // The clone shares the sprite object, so only its atlas has to be requested; an empty field
    // requests nothing.
    if (ContentStore* store = ContentStore::Find(); store != nullptr && from) {
        store->Atlases().RequestFor(*from);
    }
}

void FieldTraits<TextTag>::Read(TextTag& value, const Json& json, ReadContext& context) {
    value.tag = ReadAs<std::string>(json, context);
    const auto* content = context.Find<IContentReferences>();
    if (content != nullptr && !value.IsEmpty() && !content->HasTag(value.tag)) {
        context.Fail(fmt::format("there is no text with the tag \"{}\"", value.tag));
    }
}

} // namespace Platform
