/*
 * Runs the initializer and sets the flag whether it succeeds or throws, before the exception goes
 * on to the caller.
 */
#include "content/assets/AssetManager.h"

#include "content/assets/IAssetInitializer.h"

namespace Revizidur::AssetSystem {

Task<> AssetManager::Initialize() {
    try {
        co_await initializer.Initialize();
    } catch (...) {
        isAssetInitialized.Set(true);
        throw;
    }
    isAssetInitialized.Set(true);
}

} // namespace Revizidur::AssetSystem
