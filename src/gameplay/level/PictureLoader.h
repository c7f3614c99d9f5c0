#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Task.h"

namespace Revizidur::AssetSystem {
class IAssetLoader;
class IAtlasLoader;
} // namespace Revizidur::AssetSystem

namespace Com::Pelvanto::Nyra::Manager {
class GameManager;
}

namespace Com::Pelvanto::Nyra::Gameplay {

class EpisodeHolder;

/// Loads the picture of an episode, which then stays in memory until another episode is played.
class PictureLoader final : public Owner {
public:
    PictureLoader(Revizidur::AssetSystem::IAssetLoader& assetLoader, Revizidur::AssetSystem::IAtlasLoader& atlasLoader,
                  Manager::GameManager& gameManager)
        : assetLoader(assetLoader), atlasLoader(atlasLoader), gameManager(gameManager) {}

    /// Throws when there is no such picture.
    Task<std::shared_ptr<EpisodeHolder>> LoadTemplate(std::string levelKey);
    /// Waits for the sprites that a copy of the template has asked for, and throws when they do not come. Then frees
    /// the picture of the episode played before.
    Task<> AwaitAtlas(std::string levelKey);

private:
    Revizidur::AssetSystem::IAssetLoader& assetLoader;
    Revizidur::AssetSystem::IAtlasLoader& atlasLoader;
    Manager::GameManager& gameManager;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
