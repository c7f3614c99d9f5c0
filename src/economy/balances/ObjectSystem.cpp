/*
 * Keeps a running count of found objects and logs an event with the details of the find. The count
 * goes through the shared balance, so it is stored before the event is logged, but unlike gold or
 * stars it is not mirrored in analytics.
 */
#include "economy/balances/ObjectSystem.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/config/PreferencesConstants.h"
#include "core/util/BoolText.h"
#include "platform/math/Math.h"

namespace Com::Pelvanto::Nyra::Economy {

using namespace AnalyticsSystem;

ObjectSystem::ObjectSystem(AnalyticsManager& analyticsManager)
    : BaseCurrencySystem(analyticsManager, Util::Constants::PreferencesConstants::ObjectPrefs, 0) {}

void ObjectSystem::Add(int storyId, int episodeId, int levelId, std::string_view levelType, std::string_view objectId,
                       float time, bool hintUsed) {
    // The result can be ignored, since 1 is never refused; at the largest int the count stays put
    // and the event is still logged.
    Deposit(1);
    // The time is sent in milliseconds, so 2.5 seconds becomes 2500, and an object id of "key"
    // becomes "Object_key".
    analyticsManager.LogEvent(AnalyticEvents::ObjectFound,
                              {
                                  {AnalyticEvents::Progression0, std::to_string(storyId)},
                                  {AnalyticEvents::Progression1, std::to_string(episodeId)},
                                  {AnalyticEvents::Progression2, std::to_string(levelId)},
                                  {AnalyticEvents::LevelType, levelType},
                                  {AnalyticEvents::ItemId, fmt::format("Object_{}", objectId)},
                                  {AnalyticEvents::Time, ToInt(time * 1000)},
                                  {AnalyticEvents::BoolValue, Util::BoolText(hintUsed)},
                              });
}

} // namespace Com::Pelvanto::Nyra::Economy
