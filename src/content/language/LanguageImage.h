#pragma once

#include "content/language/LanguageBase.h"
#include "platform/assets/AssetKey.h"
#include "platform/async/Task.h"

namespace Platform {
class SpriteAtlas;
}

namespace Revizidur::AssetSystem {
class IAssetLoader;
}

namespace Revizidur::LanguageSystem {

/// Gives the Image on its node the sprite for the current language: the tag "title" shows "title_en" in English.
class LanguageImage final : public LanguageBase {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void UpdateText() override;
    /// `code` is a language's. A sprite that fails to load leaves the last one.
    void SetText(std::string code) override;

private:
    Task<> Show(std::string spriteName);

    AssetKey<SpriteAtlas> atlas;
    Service<AssetSystem::IAssetLoader> assetLoader;
    Lifetime showing;
};

} // namespace Revizidur::LanguageSystem
