#pragma once

#include "economy/balances/BaseCurrencySystem.h"

namespace Com::Pelvanto::Nyra::Economy {

/// The stars that the player has earned in episodes and not yet spent on repairs.
class StarSystem final : public BasecCurrencySystemInt {
public:
    explicit StarSystem(AnalyticsSystem::AnalyticsManager& analyticsManager);

    /// A negative value changes nothing, but is still reported.
    void Add(int value, std::string_view reason, std::string_view additional = {});
    bool Spend(int value, std::string_view reason, std::string_view additional = {});
};

} // namespace Com::Pelvanto::Nyra::Economy
