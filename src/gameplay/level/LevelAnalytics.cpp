/*
 * Builds the analytics events for a level's start, its completion and a star gain. Start and
 * completion share LogProgression, which adds the metrics common to both, while the star event
 * goes straight to the manager. Progress texts are read from the level system at the moment of
 * logging, so callers must update progress first if the event is to show it.
 */
#include "gameplay/level/LevelAnalytics.h"

#include "core/analytics/AnalyticEvents.h"
#include "core/util/BoolText.h"
#include "gameplay/level/LevelContext.h"
#include "gameplay/scoring/LevelPlay.h"
#include "platform/math/Math.h"
#include "progression/ILevelSystemController.h"

namespace Com::Pelvanto::Nyra::Gameplay {

using namespace AnalyticsSystem;

void LevelAnalytics::LogStartEvent(const LevelContext& context) {
    // No play has happened yet, so only the common metrics are sent.
    LogProgression(ProgressionStatus::Start, context, {});
}

void LevelAnalytics::LogCompleteEvent(const LevelContext& context, const LevelPlay& play, int totalCandy) {
    LogProgression(ProgressionStatus::Complete, context,
                   {{AnalyticEvents::Candy, totalCandy},
                    {AnalyticEvents::Time, ToInt(play.PlayTime() * 1000)},
                    {AnalyticEvents::HintUsed, play.HintsUsed()}});
    // LevelEnding completes a story level before it logs, so this property already counts the
    // level just finished.
    analyticsManager.SetUserProperty(AnalyticEvents::UserStoryProgress, levelSystemController.GetStoryProgressLog());
}

void LevelAnalytics::LogStarEvent(const LevelContext& context, int stars) {
    analyticsManager.LogEvent(AnalyticEvents::ChapterStar,
                              {{AnalyticEvents::Progression0, std::to_string(context.level.storyId)},
                               {AnalyticEvents::Progression1, std::to_string(context.level.episodeId)},
                               {AnalyticEvents::Star, stars}});
}

void LevelAnalytics::LogProgression(ProgressionStatus status, const LevelContext& context,
                                    const EventFields& moreMetrics) {
    const LevelSystem::LevelModel& level = context.level;
    EventFields metrics{{AnalyticEvents::LevelType, EnumName(level.levelType)},
                        {AnalyticEvents::IsStory, Util::BoolText(context.isStoryLevel)},
                        {AnalyticEvents::IsMiniGamesCompleted, Util::BoolText(context.isAllMiniGamesCompleted)},
                        {AnalyticEvents::Other, levelSystemController.GetMetaProgressLog()}};
    // The caller's metrics join the common ones here, which lets completion add candy, time and
    // hints without a second copy of the shared fields.
    metrics.AddAll(moreMetrics);
    analyticsManager.LogProgressionEvent(
        status, metrics,
        {std::to_string(level.storyId), std::to_string(level.episodeId), std::to_string(level.levelId)});
}

} // namespace Com::Pelvanto::Nyra::Gameplay
