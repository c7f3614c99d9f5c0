/*
 * Keeps a count for each item kind in an observable map and mirrors it to the save store. Add and
 * Spend both go through Change, which sets the new count and saves the whole map at once. They
 * report to analytics only afterwards, so the reported balance already contains the change.
 * Construction and Reload fill the map from the store.
 */
#include "economy/inventory/InventorySystem.h"

#include "core/config/StoredJson.h"
#include "core/util/NumberUtility.h"
#include "economy/currency/CurrencyConstants.h"
#include "economy/currency/ResourceEvents.h"

namespace Com::Pelvanto::Nyra::Economy {

using namespace AnalyticsSystem;
using namespace Util::Config;
using Util::Constants::PreferencesConstants::InventoryPrefs;

namespace {

using StoredInventory = Util::OrderedMap<ItemType, int>;

} // namespace

InventorySystem::InventorySystem(AnalyticsManager& analyticsManager) : analyticsManager(analyticsManager) {
    Reload();
}

int InventorySystem::GetAmount(ItemType itemType) const {
    const int* count = inventory.Find(itemType);
    return count ? *count : 0;
}

void InventorySystem::Add(ItemType itemType, int quantity, std::string_view reason, std::string_view additional) {
    Change(itemType, quantity);
    Report(analyticsManager,
           {Flow::Add, EnumName(itemType), static_cast<float>(GetAmount(itemType)), static_cast<float>(quantity)},
           reason, additional);
}

bool InventorySystem::Spend(ItemType itemType, int quantity, std::string_view reason, const EventFields& failReason,
                            std::string_view additional) {
    // Without the sign check a quantity of -3 would pass HasAmount and then raise the count by 3.
    if (quantity <= 0 || !HasAmount(itemType, quantity)) {
        analyticsManager.LogEvent(AnalyticEvents::NoGold, failReason);
        return false;
    }
    Change(itemType, -quantity);
    Report(analyticsManager,
           {Flow::Spend, EnumName(itemType), static_cast<float>(GetAmount(itemType)), static_cast<float>(-quantity)},
           reason, additional);
    return true;
}

void InventorySystem::Reload() {
    const auto stored = StoredJson::LoadOrEmpty<StoredInventory>(InventoryPrefs);
    // Goes through the known kinds rather than the stored ones, so a kind that the store lacks
    // still gets an entry.
    for (const ItemType itemType : CurrencyConstants::AllItems()) {
        inventory.Set(itemType, stored.ValueOr(itemType));
    }
    Save();
}

void InventorySystem::Change(ItemType itemType, int quantity) {
    // Saturated, so a sum beyond the range of int does not wrap round.
    inventory.Set(itemType, Util::NumberUtility::AddSaturated(GetAmount(itemType), quantity));
    Save();
}

void InventorySystem::Save() const {
    StoredInventory stored;
    for (const auto& [itemType, count] : inventory) {
        stored[itemType] = count;
    }
    StoredJson::Save(InventoryPrefs, stored);
}

} // namespace Com::Pelvanto::Nyra::Economy
