#pragma once

#include "platform/assets/IContentReferences.h"

#include <map>
#include <set>

namespace Platform {

class ContentStore;

/// Resolves the references of one template or data asset in the running game. A reading cannot wait, so it starts the
/// loads of what is not in memory; when there were any, the holder is read again once they are done.
class LoadedReferences final : public IContentReferences {
public:
    /// When files, fonts and sounds are decoded.
    enum class Decoding { InBackground, AtOnce };

    explicit LoadedReferences(ContentStore& store, Decoding decoding = Decoding::InBackground)
        : store(store), decoding(decoding) {}

    // The bake has answered these already.
    bool HasAsset(const std::string& /*key*/, std::string_view /*type*/) const override { return true; }
    bool HasSprite(const std::string& /*name*/) const override { return true; }
    bool HasTag(const std::string& /*tag*/) const override { return true; }

    AssetHandle GetAsset(const std::string& key, const AssetKind& kind) override;
    std::shared_ptr<Sprite> GetSprite(const std::string& name) override;

    /// The loads that the reading has started.
    std::vector<Task<>> Loads() const;
    /// The atlases that its sprites lie in.
    const std::set<std::string>& Atlases() const { return atlases; }

private:
    ContentStore& store;
    Decoding decoding;
    std::map<std::pair<std::string, const AssetKind*>, Task<AssetHandle>> loads;
    std::set<std::string> atlases;
};

} // namespace Platform
