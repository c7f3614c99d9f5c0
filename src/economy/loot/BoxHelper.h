#pragma once

#include "economy/currency/RewardItem.h"
#include "economy/loot/BoxData.h"

namespace Com::Pelvanto::Nyra::Economy {

class CollectionSystem;

/// Rolls the contents of boxes. It neither spends the box nor gives what is in it.
class BoxHelper {
public:
    BoxHelper(const BoxData& boxData, const CollectionSystem& collectionSystem)
        : boxData(boxData), collectionSystem(collectionSystem) {}

    /// The first five boxes of a kind hold the same for every player. Nothing in `zeroCurrencies` comes out, and no
    /// card that cannot be given, so the box may be short or even empty.
    std::vector<RewardItem> GetItems(ItemType boxType, const std::vector<CurrencyType>& zeroCurrencies = {}) const;

private:
    const BoxData& boxData;
    const CollectionSystem& collectionSystem;
};

} // namespace Com::Pelvanto::Nyra::Economy
