#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"

namespace Revizidur::Plx::Core {

/// The start of the game-services backend, which accounts, leaderboards and the store wait for.
class IPlxCoreController {
public:
    virtual ~IPlxCoreController() = default;

    /// A start that fails notifies false once more, and is not tried again.
    virtual const Observable<bool>& IsInitialized() const = 0;

    /// Whether the start has failed, so that nothing which waits for it will ever go on.
    virtual bool HasFailed() const = 0;

    /// After a failed start, only the token ends this wait.
    virtual Task<> AwaitCoreInitialization(CancellationToken cancellationToken = {}) = 0;
};

} // namespace Revizidur::Plx::Core
