#pragma once

#include "economy/currency/CurrencyType.h"

namespace Com::Pelvanto::Nyra::Economy::CurrencyConstants {

inline constexpr int DefaultGold = 0;
inline constexpr int DefaultEnergy = 180;
inline constexpr int DefaultHint = 10;

/// The refill stops here; rewards may go beyond.
inline constexpr int MaxEnergy = 180;
/// Seconds from one refill tick to the next.
inline constexpr float EnergyTime = 120.0F;
inline constexpr int EnergyIncrease = 3;

/// An amount of a booster above this is seconds of unlimited use, not a count.
inline constexpr float MaxBoosterCount = 100.0F;

inline const std::vector<ItemType>& AllItems() {
    return EnumValues<ItemType>();
}

inline const std::vector<BoosterType>& AllBoosters() {
    return EnumValues<BoosterType>();
}

} // namespace Com::Pelvanto::Nyra::Economy::CurrencyConstants
