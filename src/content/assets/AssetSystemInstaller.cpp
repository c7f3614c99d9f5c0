/*
 * Binds the loading services into a container, with AssetLoader standing behind three interfaces.
 */
#include "content/assets/AssetSystemInstaller.h"

#include "content/assets/AssetLoader.h"
#include "content/assets/AssetManager.h"
#include "content/assets/AtlasLoader.h"

namespace Revizidur::AssetSystem::AssetSystemInstaller {

void Install(Container& container, BundleStore::AddressRewriter rewriter) {
    // A factory, because the constructor needs the rewriter. The lambda keeps its own and gives
    // the loader a copy.
    container.BindFactory<AssetLoader, IAssetInitializer, IAssetDownloader, IAssetLoader>(
        [rewriter = std::move(rewriter)](Container&) { return std::make_unique<AssetLoader>(rewriter); });
    container.Bind<AtlasLoader, IAtlasLoader>();
    container.Bind<AssetManager, IAssetManager>();
}

} // namespace Revizidur::AssetSystem::AssetSystemInstaller
