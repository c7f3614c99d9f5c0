#pragma once

#include "platform/assets/AssetKind.h"

namespace Platform {

/// Resolves what the fields of a template or a data asset say about other content. The bake's only verifies; the
/// game's loads. Field types get it from their ReadContext.
class IContentReferences {
public:
    virtual ~IContentReferences() = default;

    virtual bool HasAsset(const std::string& key, std::string_view type) const = 0;
    /// `name` is "Atlas/Sprite" or the key of a stand-alone sprite.
    virtual bool HasSprite(const std::string& name) const = 0;
    virtual bool HasTag(const std::string& tag) const = 0;

    // Both are called only for what exists, and may give null while the reading is no more than a trial.
    virtual AssetHandle GetAsset(const std::string& key, const AssetKind& kind) = 0;
    virtual std::shared_ptr<Sprite> GetSprite(const std::string& name) = 0;
};

} // namespace Platform
