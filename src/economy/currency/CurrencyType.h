#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Enum.h"

namespace Com::Pelvanto::Nyra::Economy {

/// Everything that can be earned, spent or given. The range of the number tells which store holds it; names and
/// numbers are both part of the save files.
enum class CurrencyType {
    Gold = 0,
    Energy = 1,
    Hint = 2,
    NoAd = 3,
    Star = 5,
    /// A reward that becomes one of the real boosters when it is given.
    BoosterRandom = 100,
    ObjectImage,
    DisableObjectName,
    DoubleGain,
    DoubleGold = 500,
    UnlimitedEnergy,
    IncreaseMaxEnergy,
    LowerEnergyConsumption,
    UnlimitedHint,
    Cloth = 10000,
    Hammer,
    Iron,
    Oil,
    Paint,
    Rubber,
    Screw,
    Tape,
    BasicBox = 11000,
    PremiumBox,
    FirstCollectable = 100001,
    CompletedCollectable,
    CommonCollectable,
    BronzeCollectable,
    SilverCollectable,
    GoldCollectable,
    EmeraldCollectable,
};
NYRA_ENUM(CurrencyType, Gold, Energy, Hint, NoAd, Star, BoosterRandom, ObjectImage, DisableObjectName, DoubleGain,
          DoubleGold, UnlimitedEnergy, IncreaseMaxEnergy, LowerEnergyConsumption, UnlimitedHint, Cloth, Hammer, Iron,
          Oil, Paint, Rubber, Screw, Tape, BasicBox, PremiumBox, FirstCollectable, CompletedCollectable,
          CommonCollectable, BronzeCollectable, SilverCollectable, GoldCollectable, EmeraldCollectable)

/// The currencies that the inventory holds, under the same numbers.
enum class ItemType { Cloth = 10000, Hammer, Iron, Oil, Paint, Rubber, Screw, Tape, BasicBox = 11000, PremiumBox };
NYRA_ENUM(ItemType, Cloth, Hammer, Iron, Oil, Paint, Rubber, Screw, Tape, BasicBox, PremiumBox)

/// The currencies that are boosters, under the same numbers.
enum class BoosterType { ObjectImage = 101, DisableObjectName, DoubleGain };
NYRA_ENUM(BoosterType, ObjectImage, DisableObjectName, DoubleGain)

/// The currencies that are cards, under the same numbers. First and Completed cards come by progress, never by chance.
enum class CollectableRarity { First = 100001, Completed, Common, Bronze, Silver, Gold, Emerald };
NYRA_ENUM(CollectableRarity, First, Completed, Common, Bronze, Silver, Gold, Emerald)

/// The tabs of the album.
enum class CollectableCategory { Mansion, Case, Character };
NYRA_ENUM(CollectableCategory, Mansion, Case, Character)

} // namespace Com::Pelvanto::Nyra::Economy
