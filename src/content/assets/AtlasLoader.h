/*
 * Keeps two sets of atlas names: those that this class has loaded and those that the binder has
 * reported as registered. Unloading goes by the first set and takes the name out of both.
 */
#pragma once

#include "content/assets/IAtlasLoader.h"
#include "platform/assets/AtlasBinder.h"
#include "platform/inject/Container.h"

#include <set>

namespace Revizidur::AssetSystem {

class IAssetLoader;

/// Answers the platform's requests for atlases by loading them.
class AtlasLoader final : public IAtlasLoader, public IDisposable, public Owner {
public:
    explicit AtlasLoader(IAssetLoader& assetLoader);

    void Dispose() override;
    void UnloadAtlas(std::string_view name) override;
    bool IsAtlasRegistered(std::string_view name) const override { return registeredAtlasses.contains(name); }

private:
    Task<> LoadAtlas(std::string name, AtlasBinder::Bind bind);

    IAssetLoader& assetLoader;
    std::set<std::string> loadedAtlasses;
    // The transparent comparison lets IsAtlasRegistered search with a string_view without building
    // a string.
    std::set<std::string, std::less<>> registeredAtlasses;
};

} // namespace Revizidur::AssetSystem
