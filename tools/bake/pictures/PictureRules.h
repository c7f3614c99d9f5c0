#pragma once

#include "bake/pictures/NameTable.h"
#include "bake/pictures/Painting.h"

namespace Bake::Pictures {

/// Each fault reads "file:line: error: what is wrong".
using Faults = std::vector<std::string>;

/// What would make a level unplayable or unfair, as far as the lists can tell: ids, names and targets.
Faults FaultsInLists(const Picture& picture, const NameTable& names);

/// The things that a player could not see or reach on some screen.
Faults FaultsInSight(const Picture& picture, const Painting& painting);

} // namespace Bake::Pictures
