/*
 * Moves the state to Initializing before it waits, then to Initialized, or back to Uninitialized
 * on any exception, which the caller still receives.
 */
#include "platform/local/games/LocalGameServices.h"

namespace Platform {

Task<> LocalGameServices::Initialize(std::string environment) {
    Record("Initialize", {{"environment", environment}});
    state = GameServicesState::Initializing;
    try {
        co_await switchboard.ReachLocally(name);
        state = GameServicesState::Initialized;
    } catch (...) {
        state = GameServicesState::Uninitialized;
        throw;
    }
}

} // namespace Platform
