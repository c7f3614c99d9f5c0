/*
 * Adds and spends gold on top of the shared balance, which does the checking and storing. A change
 * is reported after it has been made, so the report carries the new balance, and a refused spend
 * logs its own event instead.
 */
#include "economy/balances/GoldSystem.h"

#include "core/config/PreferencesConstants.h"
#include "economy/currency/CurrencyConstants.h"
#include "economy/currency/ResourceEvents.h"

namespace Com::Pelvanto::Nyra::Economy {

using namespace AnalyticsSystem;

GoldSystem::GoldSystem(AnalyticsManager& analyticsManager)
    : BaseCurrencySystem(analyticsManager, Util::Constants::PreferencesConstants::GoldPrefs,
                         CurrencyConstants::DefaultGold) {
    MirrorInAnalytics(AnalyticEvents::CurrentGold, AnalyticEvents::UserGold);
}

void GoldSystem::Add(float value, std::string_view reason, std::string_view additional) {
    if (Deposit(value)) {
        Report(Flow::Add, EnumName(CurrencyType::Gold), value, reason, additional);
    }
}

bool GoldSystem::Spend(float value, std::string_view reason, const EventFields& failReason,
                       std::string_view additional) {
    // A negative price is refused here as well, so it also ends in the NoGold event.
    if (!Withdraw(value)) {
        analyticsManager.LogEvent(AnalyticEvents::NoGold, failReason);
        return false;
    }
    // Spending 30 of 100 reports a balance of 70 and a delta of -30.
    Report(Flow::Spend, EnumName(CurrencyType::Gold), -value, reason, additional);
    return true;
}

} // namespace Com::Pelvanto::Nyra::Economy
