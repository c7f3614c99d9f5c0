#pragma once

#include "core/util/Prelude.h"

namespace Platform {
class Container;
}

namespace Com::Pelvanto::Nyra::Economy::EconomyInstaller {

/// The balances, the album, loot and debts. Needs analytics, texts, local notifications and the level system.
void InstallCurrency(Container& container);

/// Needs the popup controller.
void InstallDailyReward(Container& container);

} // namespace Com::Pelvanto::Nyra::Economy::EconomyInstaller
