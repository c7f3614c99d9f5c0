#pragma once

#include "economy/boosters/CurrencyModifierModel.h"
#include "platform/async/ObservableMap.h"

namespace Com::Pelvanto::Nyra::AnalyticsSystem {
class AnalyticsManager;
}

namespace Com::Pelvanto::Nyra::Economy {

/// The timed modifiers, each present only while it runs. Their time passes also while the game is closed.
class CurrencyModifierSystem final : public Owner {
public:
    using Modifiers = ObservableMap<CurrencyType, std::shared_ptr<CurrencyModifierModel>>;

    explicit CurrencyModifierSystem(AnalyticsSystem::AnalyticsManager& analyticsManager);

    const Modifiers& ActiveModifiers() const { return activeModifiers; }

    /// Starts the modifier, or extends it, by `duration` seconds.
    void AddModifier(CurrencyType currency, float duration, std::string_view reason, std::string_view additional = {});

    bool IsModifierActive(CurrencyType currency) const;
    /// Null when it does not run.
    std::shared_ptr<const CurrencyModifierModel> GetModifier(CurrencyType currency) const;

private:
    void RunUntil(CurrencyType currency, DateTime endTime);
    /// A copy, since observers may change the map.
    std::vector<Modifiers::Entry> Snapshot() const { return {activeModifiers.begin(), activeModifiers.end()}; }
    void Save() const;
    void Check();
    void CountDown();

    AnalyticsSystem::AnalyticsManager& analyticsManager;
    Modifiers activeModifiers;
};

} // namespace Com::Pelvanto::Nyra::Economy
