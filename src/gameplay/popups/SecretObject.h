#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Task.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace Platform {
class Image;
}

namespace Revizidur::AssetSystem {
class IAssetLoader;
}

namespace Revizidur::LanguageSystem {
class LanguageBase;
}

namespace Com::Pelvanto::Nyra::Gameplay {

/// The picture and the name of a secret object.
class SecretObject final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void SetText(std::string_view tag);
    void SetImage(SpritePtr sprite);
    /// Sets both. A picture that cannot be loaded is logged and left out.
    Task<> Show(int storyId, int episodeId, std::string objectId);

private:
    Ref<Image> secretObjectImage;
    Ref<Revizidur::LanguageSystem::LanguageBase> secretObjectText;
    Service<Revizidur::AssetSystem::IAssetLoader> assetLoader;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
