#pragma once

#include "core/analytics/EventFields.h"
#include "economy/currency/CurrencyType.h"
#include "platform/async/ObservableMap.h"

namespace Com::Pelvanto::Nyra::AnalyticsSystem {
class AnalyticsManager;
}

namespace Com::Pelvanto::Nyra::Economy {

/// The player's building materials and boxes.
class InventorySystem {
public:
    explicit InventorySystem(AnalyticsSystem::AnalyticsManager& analyticsManager);

    /// Holds every ItemType, so each change is a replacement.
    const ObservableMap<ItemType, int>& Inventory() const { return inventory; }

    int GetAmount(ItemType itemType) const;
    bool HasAmount(ItemType itemType, int quantity) const { return GetAmount(itemType) >= quantity; }

    void Add(ItemType itemType, int quantity, std::string_view reason, std::string_view additional = {});

    /// Fails for a quantity of 0 or less too. A failure is reported as "NoGold" with the fields of `failReason`.
    bool Spend(ItemType itemType, int quantity, std::string_view reason,
               const AnalyticsSystem::EventFields& failReason = {}, std::string_view additional = {});

    /// Reads the counts from the save store again.
    void Reload();

private:
    void Change(ItemType itemType, int quantity);
    void Save() const;

    AnalyticsSystem::AnalyticsManager& analyticsManager;
    ObservableMap<ItemType, int> inventory;
};

} // namespace Com::Pelvanto::Nyra::Economy
