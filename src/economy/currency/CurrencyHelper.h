#pragma once

#include "core/analytics/EventFields.h"
#include "economy/currency/CurrencyExtensions.h"
#include "economy/currency/RewardItem.h"
#include "economy/debts/Debt.h"

#include <set>
#include <string_view>
#include <vector>

namespace Com::Pelvanto::Nyra::Economy {

class BoosterSystem;
class CollectionSystem;
class CurrencyModifierSystem;
class DebtLedger;
class EnergySystem;
class GoldSystem;
class HintSystem;
class InventorySystem;
class StarSystem;

/// Adds, spends and checks any currency, whichever store holds it. `reason` and `additional` (empty for none) go into
/// the resource event. Where a store counts whole units, the fraction of an amount is dropped.
class CurrencyHelper {
public:
    CurrencyHelper(GoldSystem& goldSystem, EnergySystem& energySystem, HintSystem& hintSystem, StarSystem& starSystem,
                   CurrencyModifierSystem& currencyModifierSystem, BoosterSystem& boosterSystem,
                   InventorySystem& inventorySystem, CollectionSystem& collectionSystem, DebtLedger& debts);

    void AddCurrency(CurrencyType currency, float amount, std::string_view reason, std::string_view additional = {});

    /// For a screen that shows rewards before it gives them: they are the player's from this call on.
    Debt Owe(std::vector<RewardItem> rewards, std::string_view reason, std::string_view additional = {});

    /// False, with nothing taken, when the player cannot pay or the currency cannot be spent.
    bool SpendCurrency(CurrencyType currency, float amount, std::string_view reason,
                       const AnalyticsSystem::EventFields& failReason = {}, std::string_view additional = {});

    /// For boosters, modifiers and NoAd: whether it is active, whatever the amount.
    bool HasAmount(CurrencyType currency, float amount) const;

    /// One reward line of a finished level: gold again under DoubleGold, and all but boxes again with DoubleGain.
    void AddCurrencyWithModifierAndBooster(const std::set<BoosterType>& activeBoosters, CurrencyType currency,
                                           float amount, std::string_view reason, std::string_view additional = {});

private:
    void AddBooster(CurrencyType currency, float amount, std::string_view reason, std::string_view additional);

    GoldSystem& goldSystem;
    EnergySystem& energySystem;
    HintSystem& hintSystem;
    StarSystem& starSystem;
    CurrencyModifierSystem& currencyModifierSystem;
    BoosterSystem& boosterSystem;
    InventorySystem& inventorySystem;
    CollectionSystem& collectionSystem;
    DebtLedger& debts;
};

} // namespace Com::Pelvanto::Nyra::Economy
