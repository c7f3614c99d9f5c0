/*
 * Keeps the energy balance and refills it in ticks measured from a saved start time. Check is the
 * centre: the constructor, a successful Add or Spend and a finished countdown call it, and it
 * grants due ticks, restarts or ends the countdown, saves the start time and updates the
 * notification. The start time is kept only while energy is missing, and SecondsIntoTick depends
 * on it. A balance above the maximum counts as full.
 */
#include "economy/energy/EnergySystem.h"

#include "content/language/ILanguageController.h"
#include "core/config/ConfigManager.h"
#include "core/util/Counter.h"
#include "core/util/DateTimeHelper.h"
#include "core/util/TimeFormatter.h"
#include "core/util/TimeParser.h"
#include "economy/boosters/CurrencyModifierSystem.h"
#include "economy/currency/CurrencyConstants.h"
#include "economy/currency/ResourceEvents.h"
#include "engagement/notifications/ILocalNotificationController.h"
#include "engagement/notifications/NotificationIds.h"
#include "platform/math/Math.h"

namespace Com::Pelvanto::Nyra::Economy {

using namespace AnalyticsSystem;
using namespace CurrencyConstants;
using namespace Revizidur::TimeSystem;
using namespace Util::Constants::PreferencesConstants;
using Util::Config::ConfigManager;

EnergySystem::EnergySystem(AnalyticsManager& analyticsManager,
                           Revizidur::LanguageSystem::ILanguageController& languageController,
                           Revizidur::NotificationSystem::ILocalNotificationController& localNotificationController,
                           CurrencyModifierSystem& currencyModifierSystem)
    : BaseCurrencySystem(analyticsManager, EnergyPrefs, DefaultEnergy), languageController(languageController),
      localNotificationController(localNotificationController), currencyModifierSystem(currencyModifierSystem),
      lastDate(TimeParser::ParseDateTime(ConfigManager::Get().GetString(EnergyLastDatePrefs))) {
    MirrorInAnalytics(AnalyticEvents::CurrentEnergy, AnalyticEvents::UserEnergy);
    // SetNotification schedules nothing until the language is ready, so it runs again when that
    // state changes.
    languageController.IsLanguageReady().Changed().Subscribe(*this, [this] { SetNotification(); });
    Check();
}

void EnergySystem::Add(int value, std::string_view reason, std::string_view additional) {
    if (Deposit(value)) {
        Check();
        Report(Flow::Add, EnumName(CurrencyType::Energy), value, reason, additional);
    }
}

bool EnergySystem::Spend(int value, std::string_view reason, const EventFields& failReason,
                         std::string_view additional) {
    if (currencyModifierSystem.IsModifierActive(CurrencyType::UnlimitedEnergy)) {
        // The balance stays as it is, and the event carries a change of 0 under the modifier's
        // name.
        Report(Flow::Spend, EnumName(CurrencyType::UnlimitedEnergy), 0, reason, additional);
        return true;
    }
    if (!Withdraw(value)) {
        analyticsManager.LogEvent(AnalyticEvents::NoEnergy, failReason);
        return false;
    }
    Report(Flow::Spend, EnumName(CurrencyType::Energy), -value, reason, additional);
    Check();
    return true;
}

void EnergySystem::Check() {
    if (lastDate && Missing() > 0 && SecondsIntoTick() > EnergyTime) {
        GrantTicks();
    }
    timer.Stop();
    if (Missing() > 0) {
        // A running tick keeps its start, so spending more does not restart the wait; only a drop
        // from full begins a new one.
        lastDate = lastDate.value_or(DateTimeHelper::GetTime());
        timer = CountDown();
    } else {
        lastDate.reset();
        timeLeft.Set(NoRefill);
    }
    ConfigManager::Get().SetString(EnergyLastDatePrefs, lastDate ? TimeFormatter::FormatDateTime(*lastDate) : "");
    SetNotification();
}

int EnergySystem::Missing() const {
    return MaxEnergy - Amount().Value();
}

float EnergySystem::SecondsIntoTick() const {
    return -DateTimeHelper::GetSeconds(lastDate.value());
}

// If a tick took 600 seconds, 1300 elapsed would grant 2 ticks and move the start to 100 seconds
// ago.
void EnergySystem::GrantTicks() {
    const float elapsed = SecondsIntoTick();
    const float ticks = std::trunc(elapsed / EnergyTime);
    // The part of the next tick that has been waited already still counts.
    lastDate = DateTimeHelper::GetFuture(-std::trunc(elapsed - EnergyTime * ticks));
    // The cap keeps a long absence from lifting the balance over the maximum.
    Deposit(std::min(ToInt(ticks * EnergyIncrease), Missing()));
}

Task<> EnergySystem::CountDown() {
    const float seconds = EnergyTime - SecondsIntoTick();
    timeLeft.Set(seconds);
    Lifetime ticking;
    // Clamped, since a negative value could be read as NoRefill, which is -1.
    co_await Counter::GetUnscaledCounter(ticking, seconds, [this](float left) { timeLeft.Set(std::max(left, 0.0F)); });
    // The handle is dropped first, so that the Stop in Check does not act on the countdown that is
    // calling it.
    timer = {};
    Check();
}

void EnergySystem::SetNotification() {
    if (!lastDate) {
        localNotificationController.CancelNotification(NotificationIds::EnergyFull);
    } else if (languageController.IsLanguageReady().Value()) {
        // With 5 missing and an increase of 2, rounding up gives 3 ticks: the rest of the current
        // one plus 2 whole ones.
        const float ticks = std::ceil(static_cast<float>(Missing()) / EnergyIncrease);
        localNotificationController.ScheduleLocalNotification({
            .id = NotificationIds::EnergyFull,
            .delay = ToInt(EnergyTime - SecondsIntoTick() + EnergyTime * (ticks - 1)),
            .title = languageController.GetText("EnergyFullTitle"),
            .text = languageController.GetText("EnergyFullText"),
        });
    }
}

} // namespace Com::Pelvanto::Nyra::Economy
