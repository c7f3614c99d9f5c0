#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Task.h"

namespace Revizidur::AssetSystem {

class IAssetInitializer {
public:
    virtual ~IAssetInitializer() = default;

    /// Brings the catalogue up to date. Without a network there is nothing to update, which is no failure.
    virtual Task<> Initialize() = 0;
};

} // namespace Revizidur::AssetSystem
