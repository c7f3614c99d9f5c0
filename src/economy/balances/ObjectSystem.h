#pragma once

#include "economy/balances/BaseCurrencySystem.h"

namespace Com::Pelvanto::Nyra::Economy {

/// Counts the hidden objects that the player has ever found. They cannot be given or spent.
class ObjectSystem final : public BasecCurrencySystemInt {
public:
    explicit ObjectSystem(AnalyticsSystem::AnalyticsManager& analyticsManager);

    /// Counts one find that took `time` seconds.
    void Add(int storyId, int episodeId, int levelId, std::string_view levelType, std::string_view objectId, float time,
             bool hintUsed);
};

} // namespace Com::Pelvanto::Nyra::Economy
