/*
 * Writes down how an attempt to repair an object ended. Owe gives the ledger a callback that runs
 * Record, which updates progress, score and analytics, while Refused only logs an event. Both
 * events take their common fields from Attempt and differ in its paid flag.
 */
#include "home/meta/repair/RepairRecorder.h"

#include "core/analytics/AnalyticEvents.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/util/BoolText.h"
#include "economy/debts/DebtLedger.h"
#include "liveops/weekly/IWeeklyScoreManager.h"
#include "liveops/weekly/WeeklyScoreConstants.h"
#include "progression/ILevelSystemController.h"

namespace Com::Pelvanto::Nyra::MetaGame {

using namespace AnalyticsSystem;
using namespace LevelSystem;

namespace {

EventFields Attempt(const MetaGameObjectModel& object, bool paid, const ILevelSystemController& levels) {
    return {{AnalyticEvents::Progression0, std::to_string(object.levelId)},
            {AnalyticEvents::Progression1, std::to_string(object.id)},
            {AnalyticEvents::BoolValue, Util::BoolText(paid)},
            {AnalyticEvents::Other, levels.GetStoryProgressLog()}};
}

} // namespace

Economy::Debt RepairRecorder::Owe(const MetaGameObjectModel& object) const {
    // Captures copies, so the callback depends on neither this recorder nor the caller's object.
    // The copied recorder still holds references, so the services behind it must outlive the debt.
    return debts.Owe([recorder = *this, object] { recorder.Record(object); });
}

void RepairRecorder::Refused(const MetaGameObjectModel& object,
                             const std::vector<Economy::CurrencyType>& missing) const {
    std::string names;
    for (const Economy::CurrencyType currency : missing) {
        // The comma goes before every name but the first, so an empty list gives an empty string.
        names.append(names.empty() ? "" : ",").append(EnumName(currency));
    }
    EventFields fields = Attempt(object, false, levelSystemController);
    fields.Set(AnalyticEvents::ItemType, names);
    analyticsManager.LogEvent(AnalyticEvents::FixMetaGameObject, std::move(fields));
}

void RepairRecorder::Record(const MetaGameObjectModel& object) const {
    // Logged before FixObject, so the event carries the story progress from before this repair;
    // the user property below is read afterwards.
    analyticsManager.LogEvent(AnalyticEvents::FixMetaGameObject, Attempt(object, true, levelSystemController));
    levelSystemController.FixObject(object.buildingId, object.levelId, object.id);
    levelSystemController.CheckForMansionCollectables();
    weeklyScoreManager.AddScore(LiveSystem::WeeklyScoreConstants::FixObjectScore).Forget();
    analyticsManager.SetUserProperty(AnalyticEvents::UserMetaProgress, levelSystemController.GetMetaProgressLog());
}

} // namespace Com::Pelvanto::Nyra::MetaGame
