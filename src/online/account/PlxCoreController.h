/*
 * Wraps the start of the game-services core in a flag to observe, a coroutine to await and a
 * separate record of failure.
 */
#pragma once

#include "online/account/IPlxCoreController.h"

#include <string>

namespace Platform {
class IGameServices;
}

namespace Revizidur::Plx::Core {

/// Starts the game-services core as soon as it is made.
class PlxCoreController final : public IPlxCoreController, public Owner {
public:
    explicit PlxCoreController(IGameServices& core, std::string environment = "production");

    const Observable<bool>& IsInitialized() const override { return isInitialized; }
    bool HasFailed() const override { return hasFailed; }
    Task<> AwaitCoreInitialization(CancellationToken cancellationToken) override;

private:
    Task<> InitializeAsync(std::string environment);

    IGameServices& core;
    Observable<bool> isInitialized;
    // Needed beside isInitialized, whose false value can mean either that the start is still
    // running or that it has failed.
    bool hasFailed = false;
};

} // namespace Revizidur::Plx::Core
