#pragma once

#include "driver/GameSession.h"

namespace Driver {

/// Carries out one line of a script (docs/driver.md) and gives the answer. It never throws.
Json Execute(GameSession& game, std::string_view line);

} // namespace Driver
