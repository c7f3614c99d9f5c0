/*
 * Runs the core's start-up once in a detached coroutine and publishes its outcome as state that
 * others can watch or await.
 */
#include "online/account/PlxCoreController.h"

#include "platform/async/Wait.h"
#include "platform/services/games/IGameServices.h"

namespace Revizidur::Plx::Core {

PlxCoreController::PlxCoreController(IGameServices& core, std::string environment) : core(core) {
    InitializeAsync(std::move(environment)).Forget();
}

Task<> PlxCoreController::AwaitCoreInitialization(CancellationToken cancellationToken) {
    co_await WaitUntilNot(isInitialized, false, std::move(cancellationToken));
}

Task<> PlxCoreController::InitializeAsync(std::string environment) {
    try {
        if (core.State() == GameServicesState::Uninitialized) {
            co_await core.Initialize(std::move(environment));
        }
    } catch (const std::exception&) {
        hasFailed = true;
    }
    // hasFailed is settled before this notification, so an observer woken by it can already tell
    // failure from success.
    isInitialized.SetAndNotify(!hasFailed);
}

} // namespace Revizidur::Plx::Core
