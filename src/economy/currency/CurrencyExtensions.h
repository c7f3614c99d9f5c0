/*
 * Sorts currencies into groups and converts between CurrencyType and the narrower enums. The
 * groups are mostly closed ranges, so they depend on the order in which CurrencyType declares its
 * values: one inserted inside a range joins that group. The conversions are bare casts, which need
 * the enums to share their numbers.
 */
#pragma once

#include "economy/currency/CurrencyType.h"

namespace Com::Pelvanto::Nyra::Economy {

/// One of the eight building materials.
constexpr bool IsItem(CurrencyType currency) {
    return currency >= CurrencyType::Cloth && currency <= CurrencyType::Tape;
}

constexpr bool IsBox(CurrencyType currency) {
    return currency == CurrencyType::BasicBox || currency == CurrencyType::PremiumBox;
}

constexpr bool IsBox(ItemType item) {
    return item == ItemType::BasicBox || item == ItemType::PremiumBox;
}

// Boxes are kept in the inventory beside the materials, though IsItem leaves them out.
constexpr bool IsInventoryItem(CurrencyType currency) {
    return IsItem(currency) || IsBox(currency);
}

/// BoosterRandom counts, though it is no BoosterType.
constexpr bool IsBooster(CurrencyType currency) {
    return currency >= CurrencyType::BoosterRandom && currency <= CurrencyType::DoubleGain;
}

constexpr bool IsModifier(CurrencyType currency) {
    return currency >= CurrencyType::DoubleGold && currency <= CurrencyType::UnlimitedHint;
}

constexpr bool IsCollectable(CurrencyType currency) {
    return currency >= CurrencyType::FirstCollectable && currency <= CurrencyType::EmeraldCollectable;
}

constexpr CurrencyType ToCurrency(ItemType item) {
    return static_cast<CurrencyType>(item);
}

constexpr CurrencyType ToCurrency(BoosterType booster) {
    return static_cast<CurrencyType>(booster);
}

constexpr CurrencyType ToCurrency(CollectableRarity rarity) {
    return static_cast<CurrencyType>(rarity);
}

// Nothing is checked here, so test with IsInventoryItem first.
constexpr ItemType ToItem(CurrencyType currency) {
    return static_cast<ItemType>(currency);
}

// IsBooster alone is not enough of a test: BoosterRandom passes it and must be replaced by a real
// booster before the cast.
constexpr BoosterType ToBooster(CurrencyType currency) {
    return static_cast<BoosterType>(currency);
}

constexpr CollectableRarity ToRarity(CurrencyType currency) {
    return static_cast<CollectableRarity>(currency);
}

} // namespace Com::Pelvanto::Nyra::Economy
