#pragma once

#include "core/analytics/AnalyticsManager.h"

namespace Com::Pelvanto::Nyra::Economy {

enum class Flow { Add, Spend };

/// One change of a store, as analytics hears of it.
struct ResourceChange {
    Flow flow;
    std::string_view resource;
    /// The balance after the change.
    float amount;
    float delta;
};

/// An empty `additional` is left out of the event.
inline void Report(AnalyticsSystem::AnalyticsManager& analytics, const ResourceChange& change, std::string_view reason,
                   std::string_view additional) {
    analytics.LogResourceEvent(change.flow == Flow::Add, change.resource, change.amount, reason,
                               additional.empty() ? AnalyticsSystem::FieldValue() : additional, change.delta);
}

} // namespace Com::Pelvanto::Nyra::Economy
