/*
 * Adds and spends stars on top of the shared balance, which checks and stores them. Reports follow
 * the change, so they carry the balance after it.
 */
#include "economy/balances/StarSystem.h"

#include "core/config/PreferencesConstants.h"
#include "economy/currency/CurrencyType.h"
#include "economy/currency/ResourceEvents.h"

namespace Com::Pelvanto::Nyra::Economy {

using namespace AnalyticsSystem;

StarSystem::StarSystem(AnalyticsManager& analyticsManager)
    : BaseCurrencySystem(analyticsManager, Util::Constants::PreferencesConstants::StarPrefs, 0) {
    MirrorInAnalytics(AnalyticEvents::CurrentStar, AnalyticEvents::UserStar);
}

void StarSystem::Add(int value, std::string_view reason, std::string_view additional) {
    Deposit(value);
    Report(Flow::Add, EnumName(CurrencyType::Star), value, reason, additional);
}

bool StarSystem::Spend(int value, std::string_view reason, std::string_view additional) {
    // An uncovered or negative value ends here without a report or a failure event, so the caller
    // learns of it from the result alone.
    if (!Withdraw(value)) {
        return false;
    }
    // Spending 3 of 10 reports a balance of 7 and a delta of -3.
    Report(Flow::Spend, EnumName(CurrencyType::Star), -value, reason, additional);
    return true;
}

} // namespace Com::Pelvanto::Nyra::Economy
