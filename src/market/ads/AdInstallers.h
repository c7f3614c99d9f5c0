#pragma once

#include "market/ads/IronsourceConfig.h"

namespace Platform {
class Container;
}

namespace Revizidur::AdSystem {

/// Binds IAdController, over the IAdWrapper if one is bound.
namespace AdInstaller {
void Install(Container& container);
}

/// Binds the ad-mediation service's wrapper, and then runs the AdInstaller.
namespace IronsourceAdInstaller {
void Install(Container& container, IronsourceConfig config = {});
}

} // namespace Revizidur::AdSystem
