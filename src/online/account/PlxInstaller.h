#pragma once

#include "core/util/Prelude.h"

namespace Platform {
class Container;
}

/// Binds the game-services core, the player account and the leaderboards.
namespace Revizidur::Plx::PlxInstaller {

void Install(Container& container);

} // namespace Revizidur::Plx::PlxInstaller
