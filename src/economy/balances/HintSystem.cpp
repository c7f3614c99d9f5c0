/*
 * Adds and spends hints on top of the shared balance. Spending first asks the modifier system
 * whether hints are free at the moment, and touches the balance only if they are not.
 */
#include "economy/balances/HintSystem.h"

#include "core/config/PreferencesConstants.h"
#include "economy/boosters/CurrencyModifierSystem.h"
#include "economy/currency/CurrencyConstants.h"
#include "economy/currency/ResourceEvents.h"

namespace Com::Pelvanto::Nyra::Economy {

using namespace AnalyticsSystem;

HintSystem::HintSystem(AnalyticsManager& analyticsManager, CurrencyModifierSystem& currencyModifierSystem)
    : BaseCurrencySystem(analyticsManager, Util::Constants::PreferencesConstants::HintPrefs,
                         CurrencyConstants::DefaultHint),
      currencyModifierSystem(currencyModifierSystem) {
    MirrorInAnalytics(AnalyticEvents::CurrentHint, AnalyticEvents::UserHint);
}

void HintSystem::Add(int value, std::string_view reason, std::string_view additional) {
    if (Deposit(value)) {
        Report(Flow::Add, EnumName(CurrencyType::Hint), value, reason, additional);
    }
}

bool HintSystem::Spend(int value, std::string_view reason, std::string_view additional) {
    // Must come before Withdraw: while the modifier runs, a spend succeeds even with no hints
    // left, and `value` is not looked at.
    if (currencyModifierSystem.IsModifierActive(CurrencyType::UnlimitedHint)) {
        // The delta is 0 because nothing is taken, and the resource name sets these uses apart
        // from paid ones.
        Report(Flow::Spend, EnumName(CurrencyType::UnlimitedHint), 0, reason, additional);
        return true;
    }
    if (!Withdraw(value)) {
        return false;
    }
    Report(Flow::Spend, EnumName(CurrencyType::Hint), -value, reason, additional);
    return true;
}

} // namespace Com::Pelvanto::Nyra::Economy
