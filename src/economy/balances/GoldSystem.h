#pragma once

#include "economy/balances/BaseCurrencySystem.h"

namespace Com::Pelvanto::Nyra::Economy {

/// The player's gold, which may hold fractions.
class GoldSystem final : public BasecCurrencySystemFloat {
public:
    explicit GoldSystem(AnalyticsSystem::AnalyticsManager& analyticsManager);

    void Add(float value, std::string_view reason, std::string_view additional = {});

    /// A failure is reported as "NoGold" with the fields of `failReason`.
    bool Spend(float value, std::string_view reason, const AnalyticsSystem::EventFields& failReason = {},
               std::string_view additional = {});
};

} // namespace Com::Pelvanto::Nyra::Economy
