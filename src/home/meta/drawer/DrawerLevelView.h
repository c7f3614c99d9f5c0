/*
 * Declares a card that holds its own copy of a level and loads a picture for it in the background.
 * Initialize sets the copy and starts the load; a click later selects the level from the same
 * copy.
 */
#pragma once

#include "platform/async/Task.h"
#include "platform/inject/Service.h"
#include "platform/scene/Component.h"
#include "progression/models/MetaGameModels.h"

namespace Platform {
class Image;
}

namespace Revizidur::AssetSystem {
class IAssetDownloader;
class IAssetLoader;
} // namespace Revizidur::AssetSystem

namespace Revizidur::LanguageSystem {
class LanguageBase;
}

namespace Com::Pelvanto::Nyra::Manager {
class GameManager;
}

namespace Com::Pelvanto::Nyra::MetaGame {

/// The card of one room in the drawer.
class DrawerLevelView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// Without a level, it promises a room to come.
    void Initialize(std::optional<LevelSystem::MetaGameLevelModel> level);

private:
    Task<> LoadThumbnail();
    void Click() const;

    Ref<Image> image;
    Ref<Revizidur::LanguageSystem::LanguageBase> nameText;
    Ref<Node> lockImage;
    Ref<Node> checkImage;
    // Empty for a promised room, which then ignores clicks and takes the thumbnail from the shared
    // coming-soon atlas.
    std::optional<LevelSystem::MetaGameLevelModel> metaGameLevelModel;
    // Owns the running thumbnail load; resetting it before the next load keeps two from competing
    // for the image.
    Lifetime loading;
    Service<Revizidur::AssetSystem::IAssetLoader> assetLoader;
    Service<Revizidur::AssetSystem::IAssetDownloader> assetDownloader;
    Service<Manager::GameManager> gameManager;
};

} // namespace Com::Pelvanto::Nyra::MetaGame
