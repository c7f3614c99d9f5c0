#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Observable.h"
#include "platform/async/Task.h"

namespace Revizidur::AssetSystem {

/// Starts the content system and says when that has been tried.
class IAssetManager {
public:
    virtual ~IAssetManager() = default;

    /// True from the end of the first attempt on, even a failed one: the content on the device can be used anyway.
    virtual const Observable<bool>& IsAssetInitialized() const = 0;
    /// Passes a failure on, so that the caller can try again.
    virtual Task<> Initialize() = 0;
};

} // namespace Revizidur::AssetSystem
