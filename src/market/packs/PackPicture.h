#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"

namespace Platform {
class Sprite;
}
namespace Revizidur::AssetSystem {
class IAssetLoader;
}
namespace Com::Pelvanto::Nyra::Util::ImageUtils {
class UrlImageLoader;
}

namespace Com::Pelvanto::Nyra::Market {

/// Fills the Image on its node with a picture that the catalogue names. Only the latest request counts, and one that
/// fails leaves the picture as it was.
class PackPicture final : public Component {
public:
    void Inject(Container& services) override;

    void ShowSprite(std::string_view atlas, std::string_view key);
    /// `icon` is "atlas;key" or an http or https address; or empty, for the default picture.
    void ShowIcon(const std::string& icon);

private:
    Task<> Show(Task<std::shared_ptr<Sprite>> load);
    /// False when that picture has been asked for already.
    bool Request(std::string name);

    Service<Revizidur::AssetSystem::IAssetLoader> assetLoader;
    Service<Util::ImageUtils::UrlImageLoader> urlImageLoader;
    std::string requested;
    Lifetime loading;
};

} // namespace Com::Pelvanto::Nyra::Market
