#pragma once

#include "driver/GameSession.h"

namespace Driver {

/// Makes random taps, double taps and drags, and changes the focus, the network and the services' behaviour. Then it
/// makes all well again, and throws when the game takes no tap for a minute.
void RunMonkey(GameSession& game, int actions, std::uint64_t seed);

} // namespace Driver
