#pragma once

#include "core/analytics/EventFields.h"
#include "platform/async/Observable.h"

#include <string_view>

namespace Com::Pelvanto::Nyra::AnalyticsSystem {
class AnalyticsManager;
}

namespace Com::Pelvanto::Nyra::Economy {

enum class Flow;

/// One balance, an int or a float: never negative, and in the save store after every change.
template <class T>
class BaseCurrencySystem : public Owner {
public:
    const Observable<T>& Amount() const { return amount; }

    /// Takes no account of modifiers that make spending free.
    bool HasAmount(T value) const { return value >= 0 && amount.Value() >= value; }

    /// Reads the balance from the save store again.
    void Reload();

protected:
    BaseCurrencySystem(AnalyticsSystem::AnalyticsManager& analyticsManager, std::string_view prefName, T defaultValue);
    ~BaseCurrencySystem() = default;

    /// False, with nothing changed, for a negative value.
    bool Deposit(T value);
    /// False, with nothing changed, when the balance does not cover it.
    bool Withdraw(T value);

    /// Keeps the balance in every analytics event, and in a property of the user.
    void MirrorInAnalytics(std::string_view defaultParam, std::string_view userProperty);
    void Report(Flow flow, std::string_view resource, T delta, std::string_view reason, std::string_view additional);

    AnalyticsSystem::AnalyticsManager& analyticsManager;

private:
    void SetAmount(T value);

    std::string_view prefName;
    T defaultValue;
    Observable<T> amount;
};

extern template class BaseCurrencySystem<int>;
extern template class BaseCurrencySystem<float>;

using BasecCurrencySystemInt = BaseCurrencySystem<int>;
using BasecCurrencySystemFloat = BaseCurrencySystem<float>;

} // namespace Com::Pelvanto::Nyra::Economy
