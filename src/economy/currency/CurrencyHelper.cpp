/*
 * Routes each currency to the system that keeps it, so callers can add, spend and check without
 * knowing which one that is. AddCurrency is the common path for gains: debts and doubled rewards
 * go through it too. Amounts travel as floats and become whole numbers for the systems that count
 * in units. The helper keeps no balances itself.
 */
#include "economy/currency/CurrencyHelper.h"

#include "core/analytics/AnalyticsConstants.h"
#include "core/config/AdsUtility.h"
#include "economy/balances/GoldSystem.h"
#include "economy/balances/HintSystem.h"
#include "economy/balances/StarSystem.h"
#include "economy/boosters/BoosterHelper.h"
#include "economy/boosters/BoosterSystem.h"
#include "economy/boosters/CurrencyModifierSystem.h"
#include "economy/collection/CollectionSystem.h"
#include "economy/currency/CurrencyConstants.h"
#include "economy/debts/DebtLedger.h"
#include "economy/energy/EnergySystem.h"
#include "economy/inventory/InventorySystem.h"
#include "platform/math/Math.h"

namespace Com::Pelvanto::Nyra::Economy {

using namespace AnalyticsSystem;

// Only references are kept, so the systems and the ledger must outlive the helper.
CurrencyHelper::CurrencyHelper(GoldSystem& goldSystem, EnergySystem& energySystem, HintSystem& hintSystem,
                               StarSystem& starSystem, CurrencyModifierSystem& currencyModifierSystem,
                               BoosterSystem& boosterSystem, InventorySystem& inventorySystem,
                               CollectionSystem& collectionSystem, DebtLedger& debts)
    : goldSystem(goldSystem), energySystem(energySystem), hintSystem(hintSystem), starSystem(starSystem),
      currencyModifierSystem(currencyModifierSystem), boosterSystem(boosterSystem), inventorySystem(inventorySystem),
      collectionSystem(collectionSystem), debts(debts) {}

// The first matching branch wins, and a currency that fits none of them is ignored without an
// error.
void CurrencyHelper::AddCurrency(CurrencyType currency, float amount, std::string_view reason,
                                 std::string_view additional) {
    if (currency == CurrencyType::Gold) {
        goldSystem.Add(amount, reason, additional);
    } else if (currency == CurrencyType::Energy) {
        energySystem.Add(ToInt(amount), reason, additional);
    } else if (currency == CurrencyType::Hint) {
        hintSystem.Add(ToInt(amount), reason, additional);
    } else if (currency == CurrencyType::Star) {
        starSystem.Add(ToInt(amount), reason, additional);
    } else if (currency == CurrencyType::NoAd) {
        // Owning this is a yes or no, so the amount plays no part.
        Util::AdsUtility::SetHasNoAds(true);
    } else if (IsBooster(currency)) {
        AddBooster(currency, amount, reason, additional);
    } else if (IsModifier(currency)) {
        currencyModifierSystem.AddModifier(currency, amount, reason, additional);
    } else if (IsInventoryItem(currency)) {
        inventorySystem.Add(ToItem(currency), ToInt(amount), reason, additional);
    } else if (IsCollectable(currency)) {
        // One call asks for one card, whatever the amount, and the rarity comes from the currency
        // itself.
        collectionSystem.AddRandomCollectable(ToRarity(currency));
    }
}

Debt CurrencyHelper::Owe(std::vector<RewardItem> rewards, std::string_view reason, std::string_view additional) {
    // The reason and the additional text are copied into strings, since the views may point at
    // text that is gone when the debt is paid. The function also holds `this`, so the helper must
    // still exist then.
    return debts.Owe(
        [this, rewards = std::move(rewards), reason = std::string(reason), additional = std::string(additional)] {
            // Rewards are paid in list order. Random boosters are drawn as this runs, not when the
            // debt is made.
            for (const RewardItem& reward : rewards) {
                AddCurrency(reward.currency, reward.amount, reason, additional);
            }
        });
}

// Gives whether the amount was spent. Hint and Star take no fail fields, so `failReason` goes
// unused for them.
bool CurrencyHelper::SpendCurrency(CurrencyType currency, float amount, std::string_view reason,
                                   const EventFields& failReason, std::string_view additional) {
    switch (currency) {
    case CurrencyType::Gold:
        return goldSystem.Spend(amount, reason, failReason, additional);
    case CurrencyType::Energy:
        return energySystem.Spend(ToInt(amount), reason, failReason, additional);
    case CurrencyType::Hint:
        return hintSystem.Spend(ToInt(amount), reason, additional);
    case CurrencyType::Star:
        return starSystem.Spend(ToInt(amount), reason, additional);
    default:
        // The group is tested first, so ToItem sees only inventory currencies. Boosters,
        // modifiers, cards and NoAd cannot be spent here and give false.
        return IsInventoryItem(currency) &&
               inventorySystem.Spend(ToItem(currency), ToInt(amount), reason, failReason, additional);
    }
}

bool CurrencyHelper::HasAmount(CurrencyType currency, float amount) const {
    switch (currency) {
    case CurrencyType::Gold:
        return goldSystem.HasAmount(amount);
    case CurrencyType::Energy:
        return energySystem.HasAmount(ToInt(amount));
    case CurrencyType::Hint:
        return hintSystem.HasAmount(ToInt(amount));
    case CurrencyType::Star:
        return starSystem.HasAmount(ToInt(amount));
    case CurrencyType::NoAd:
        return Util::AdsUtility::HasNoAds();
    // Must be answered before the IsBooster test below, which would accept it and cast it to a
    // booster that does not exist.
    case CurrencyType::BoosterRandom:
        return false;
    default:
        break;
    }
    if (IsBooster(currency)) {
        // For boosters and modifiers the question is whether one is active, and the amount is not
        // looked at.
        return boosterSystem.IsBoosterActive(ToBooster(currency));
    }
    if (IsModifier(currency)) {
        return currencyModifierSystem.IsModifierActive(currency);
    }
    // Cards end up here and give false, as they are no inventory items.
    return IsInventoryItem(currency) && inventorySystem.HasAmount(ToItem(currency), ToInt(amount));
}

// Each doubling adds the base amount again and does not multiply what came before. With both
// active, 50 gold becomes 50 + 50 + 50 = 150, not 200. The extra parts are added under their own
// reasons, which keeps them apart from the base gain.
void CurrencyHelper::AddCurrencyWithModifierAndBooster(const std::set<BoosterType>& activeBoosters,
                                                       CurrencyType currency, float amount, std::string_view reason,
                                                       std::string_view additional) {
    AddCurrency(currency, amount, reason, additional);
    if (currency == CurrencyType::Gold && currencyModifierSystem.IsModifierActive(CurrencyType::DoubleGold)) {
        AddCurrency(currency, amount, AnalyticsConstants::AnalyticsGameGoldDouble, additional);
    }
    // The booster doubles other currencies as well as gold, but never boxes.
    if (!IsBox(currency) && activeBoosters.contains(BoosterType::DoubleGain)) {
        AddCurrency(currency, amount, AnalyticsConstants::AnalyticsGameBoosterDouble, additional);
    }
}

void CurrencyHelper::AddBooster(CurrencyType currency, float amount, std::string_view reason,
                                std::string_view additional) {
    // The random draw comes first, so both branches below work with a real booster type.
    const BoosterType type =
        currency == CurrencyType::BoosterRandom ? BoosterHelper::GetRandomBooster() : ToBooster(currency);
    // The amount decides its own meaning: 100 is still a count of boosters, while 300 gives 300
    // seconds of unlimited use. Only the count is turned into a whole number.
    if (amount > CurrencyConstants::MaxBoosterCount) {
        boosterSystem.AddUnlimited(type, amount, reason, additional);
    } else {
        boosterSystem.AddBooster(type, ToInt(amount), reason, additional);
    }
}

} // namespace Com::Pelvanto::Nyra::Economy
