#pragma once

#include "platform/local/StandIn.h"
#include "platform/services/games/IGameServices.h"

namespace Platform {

/// The game-services core, which has nothing to start here but can be made to fail at it.
class LocalGameServices final : public IGameServices, public StandIn {
public:
    explicit LocalGameServices(StandInContext& context) : StandIn(context, ServiceNames::GameServices) {}

    GameServicesState State() const override { return state; }
    Task<> Initialize(std::string environment) override;

private:
    GameServicesState state = GameServicesState::Uninitialized;
};

} // namespace Platform
