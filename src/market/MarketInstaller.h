#pragma once

#include "core/util/Prelude.h"

namespace Platform {
class Container;
}

namespace Com::Pelvanto::Nyra::Market::MarketInstaller {

/// Binds the catalogue, the player's profile and the checkout.
void Install(Container& container);

} // namespace Com::Pelvanto::Nyra::Market::MarketInstaller
