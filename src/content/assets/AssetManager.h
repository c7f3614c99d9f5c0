/*
 * Couples one initializer with an observable flag that tells its observers when an attempt has
 * ended.
 */
#pragma once

#include "content/assets/IAssetManager.h"

namespace Revizidur::AssetSystem {

class IAssetInitializer;

class AssetManager final : public IAssetManager, public Owner {
public:
    explicit AssetManager(IAssetInitializer& initializer) : initializer(initializer) {}

    const Observable<bool>& IsAssetInitialized() const override { return isAssetInitialized; }
    Task<> Initialize() override;

private:
    // Not owned; it must outlive the manager.
    IAssetInitializer& initializer;
    Observable<bool> isAssetInitialized;
};

} // namespace Revizidur::AssetSystem
