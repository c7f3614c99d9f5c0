/*
 * Declares the reporter that turns a level's context and play results into analytics events. It
 * holds no state of its own beyond references to the manager that sends events and the level
 * system that supplies progress texts.
 */
#pragma once

#include "core/analytics/AnalyticsManager.h"

namespace Com::Pelvanto::Nyra::LevelSystem {
class ILevelSystemController;
}

namespace Com::Pelvanto::Nyra::Gameplay {

class LevelPlay;
struct LevelContext;

/// Reports the start and the end of a level.
class LevelAnalytics {
public:
    LevelAnalytics(AnalyticsSystem::AnalyticsManager& analyticsManager,
                   const LevelSystem::ILevelSystemController& levelSystemController)
        : analyticsManager(analyticsManager), levelSystemController(levelSystemController) {}

    void LogStartEvent(const LevelContext& context);
    void LogCompleteEvent(const LevelContext& context, const LevelPlay& play, int totalCandy);
    // Here stars is the total now reached in the episode, not the number gained by this play.
    void LogStarEvent(const LevelContext& context, int stars);

private:
    void LogProgression(AnalyticsSystem::ProgressionStatus status, const LevelContext& context,
                        const AnalyticsSystem::EventFields& moreMetrics);

    // Both references are borrowed, so their targets must outlive this object.
    AnalyticsSystem::AnalyticsManager& analyticsManager;
    const LevelSystem::ILevelSystemController& levelSystemController;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
