/*
 * Declares the hint balance, whose spending depends on a second system besides the base class.
 */
#pragma once

#include "economy/balances/BaseCurrencySystem.h"

namespace Com::Pelvanto::Nyra::Economy {

class CurrencyModifierSystem;

/// The player's hints.
class HintSystem final : public BasecCurrencySystemInt {
public:
    HintSystem(AnalyticsSystem::AnalyticsManager& analyticsManager, CurrencyModifierSystem& currencyModifierSystem);

    void Add(int value, std::string_view reason, std::string_view additional = {});

    /// Free while UnlimitedHint runs.
    bool Spend(int value, std::string_view reason, std::string_view additional = {});

private:
    // Held by reference and asked on every Spend, so it must outlive this object.
    CurrencyModifierSystem& currencyModifierSystem;
};

} // namespace Com::Pelvanto::Nyra::Economy
