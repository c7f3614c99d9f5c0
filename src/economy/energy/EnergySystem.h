#pragma once

#include "economy/balances/BaseCurrencySystem.h"
#include "platform/async/DateTime.h"
#include "platform/async/Task.h"

namespace Revizidur::LanguageSystem {
class ILanguageController;
}

namespace Revizidur::NotificationSystem {
class ILocalNotificationController;
}

namespace Com::Pelvanto::Nyra::Economy {

class CurrencyModifierSystem;

/// The energy that starts levels. It refills by the wall clock, so also while the game is closed; only the refill
/// stops at the maximum.
class EnergySystem final : public BasecCurrencySystemInt {
public:
    static constexpr float NoRefill = -1;

    EnergySystem(AnalyticsSystem::AnalyticsManager& analyticsManager,
                 Revizidur::LanguageSystem::ILanguageController& languageController,
                 Revizidur::NotificationSystem::ILocalNotificationController& localNotificationController,
                 CurrencyModifierSystem& currencyModifierSystem);

    /// Seconds to the next refill tick, or NoRefill.
    const Observable<float>& TimeLeft() const { return timeLeft; }

    void Add(int value, std::string_view reason, std::string_view additional = {});

    /// Free while UnlimitedEnergy runs. A failure is reported as "NoEnergy" with the fields of `failReason`.
    bool Spend(int value, std::string_view reason, const AnalyticsSystem::EventFields& failReason = {},
               std::string_view additional = {});

    /// Grants the ticks that are due, and brings the countdown and the notification up to date.
    void Check();

private:
    int Missing() const;
    float SecondsIntoTick() const;
    void GrantTicks();
    Task<> CountDown();
    void SetNotification();

    Revizidur::LanguageSystem::ILanguageController& languageController;
    Revizidur::NotificationSystem::ILocalNotificationController& localNotificationController;
    CurrencyModifierSystem& currencyModifierSystem;
    Observable<float> timeLeft{NoRefill};
    /// When the current tick began; nothing while the balance is full.
    std::optional<DateTime> lastDate;
    Task<> timer;
};

} // namespace Com::Pelvanto::Nyra::Economy
