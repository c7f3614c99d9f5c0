#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"

namespace Platform {
class Image;
}
namespace Revizidur::AssetSystem {
class IAssetDownloader;
class IAssetLoader;
} // namespace Revizidur::AssetSystem

namespace Com::Pelvanto::Nyra::StoryScreens {

/// The picture on a card: an episode's thumbnail, or a plain circle in its place.
class CardPicture final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// While the episode is not on the device, this shows the default thumbnail if `getDefault`, or else the circle.
    void Show(int storyId, int episodeId, bool getDefault = false);
    void ShowCircle();

private:
    Task<> Load(int storyId, int episodeId, bool getDefault);

    Ref<Image> icon;
    Ref<Node> circle;
    Service<Revizidur::AssetSystem::IAssetLoader> assetLoader;
    Service<Revizidur::AssetSystem::IAssetDownloader> assetDownloader;
    Task<> load;
};

} // namespace Com::Pelvanto::Nyra::StoryScreens
