#pragma once

#include "home/meta/level/MetaGameLevelHolder.h"
#include "platform/async/Task.h"
#include "platform/inject/Service.h"

namespace Revizidur::AssetSystem {
class IAssetLoader;
class IAtlasLoader;
} // namespace Revizidur::AssetSystem

namespace Com::Pelvanto::Nyra::Manager {
class GameManager;
}

namespace Com::Pelvanto::Nyra::MetaGame {

/// Keeps one room of the mansion under its node, and only that room's art in memory.
class MetaLevelLoader final : public Component {
public:
    void Inject(Container& services) override;

    /// The old room stays on the screen until the new one is whole. A later call cancels this one.
    Task<> Load(LevelSystem::MetaGameLevelModel level);
    /// Empty before the first load.
    const Ref<MetaGameLevelHolder>& Holder() const { return levelHolder; }

private:
    Task<> Swap(LevelSystem::MetaGameLevelModel level, Lifetime& attempt);

    Ref<MetaGameLevelHolder> levelHolder;
    Lifetime loading;
    Service<Manager::GameManager> gameManager;
    Service<Revizidur::AssetSystem::IAssetLoader> assetLoader;
    Service<Revizidur::AssetSystem::IAtlasLoader> atlasLoader;
};

} // namespace Com::Pelvanto::Nyra::MetaGame
