/*
 * Holds one balance in an observable and keeps the save store in step with it. Deposit and
 * Withdraw check the value and then go through SetAmount, which stores the new balance and
 * afterwards tells the subscribers. Reload goes the other way, from the store to the observable.
 * MirrorInAnalytics hangs on the same observable, so derived classes report a change but need not
 * update the mirrored values.
 */
#include "economy/balances/BaseCurrencySystem.h"

#include "core/config/ConfigManager.h"
#include "economy/currency/ResourceEvents.h"

#include <cmath>
#include <limits>

namespace Com::Pelvanto::Nyra::Economy {

using Util::Config::ConfigManager;

template <class T>
BaseCurrencySystem<T>::BaseCurrencySystem(AnalyticsSystem::AnalyticsManager& analyticsManager,
                                          std::string_view prefName, T defaultValue)
    : analyticsManager(analyticsManager), prefName(prefName), defaultValue(defaultValue) {
    Reload();
}

template <class T>
void BaseCurrencySystem<T>::Reload() {
    // Set directly, not through SetAmount: a negative stored balance shows as 0, but the store is
    // not rewritten until the next change.
    if constexpr (std::integral<T>) {
        amount.Set(std::max(ConfigManager::Get().GetInt(prefName, defaultValue), 0));
    } else {
        amount.Set(std::max(ConfigManager::Get().GetFloat(prefName, defaultValue), 0.0F));
    }
}

template <class T>
bool BaseCurrencySystem<T>::Deposit(T value) {
    // For a float, NaN is refused too, since it compares false.
    const bool isValid = value >= 0;
    if (isValid) {
        // Stops at the type's maximum instead of overflowing: an int balance of 2147483600 has
        // room for 47, so a deposit of 100 ends at 2147483647 and still returns true.
        SetAmount(amount.Value() + std::min(value, std::numeric_limits<T>::max() - amount.Value()));
    }
    return isValid;
}

template <class T>
bool BaseCurrencySystem<T>::Withdraw(T value) {
    const bool isCovered = HasAmount(value);
    if (isCovered) {
        SetAmount(amount.Value() - value);
    }
    return isCovered;
}

template <class T>
void BaseCurrencySystem<T>::MirrorInAnalytics(std::string_view defaultParam, std::string_view userProperty) {
    // The names are captured as views, so their text must outlive the subscriptions below.
    const auto mirror = [this, defaultParam, userProperty] {
        analyticsManager.DefaultParams().Set(defaultParam, amount.Value());
        if (analyticsManager.IsReady().Value()) {
            // std::round takes halves away from zero, so 12.5 is sent as "13"; the format alone
            // would give "12".
            analyticsManager.SetUserProperty(userProperty,
                                             fmt::format("{:.0f}", std::round(static_cast<double>(amount.Value()))));
        }
    };
    amount.Subscribe(*this, mirror);
    // Until analytics is ready the user property is skipped, so the change of readiness has to run
    // the mirror again.
    analyticsManager.IsReady().Changed().Subscribe(*this, mirror);
}

template <class T>
void BaseCurrencySystem<T>::Report(Flow flow, std::string_view resource, T delta, std::string_view reason,
                                   std::string_view additional) {
    // Reads the balance at the time of the call, so call it after Deposit or Withdraw.
    Economy::Report(analyticsManager, {flow, resource, static_cast<float>(amount.Value()), static_cast<float>(delta)},
                    reason, additional);
}

template <class T>
void BaseCurrencySystem<T>::SetAmount(T value) {
    // Stored first: a subscriber may change the balance again.
    if constexpr (std::integral<T>) {
        ConfigManager::Get().SetInt(prefName, value);
    } else {
        ConfigManager::Get().SetFloat(prefName, value);
    }
    amount.Set(value);
}

// The bodies are in this file and the header declares these two extern, so another T needs its own
// line here to link.
template class BaseCurrencySystem<int>;
template class BaseCurrencySystem<float>;

} // namespace Com::Pelvanto::Nyra::Economy
