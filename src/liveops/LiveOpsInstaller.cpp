/*
 * Registers the live-content services with the container, two of the managers under an interface
 * as well as their own type.
 */
#include "liveops/LiveOpsInstaller.h"

#include "liveops/challenge/DailyChallengeManager.h"
#include "liveops/events/EventManager.h"
#include "liveops/newsletter/NewsletterManager.h"
#include "liveops/weekly/WeeklyScoreManager.h"
#include "platform/inject/Container.h"

namespace Com::Pelvanto::Nyra::LiveSystem::LiveOpsInstaller {

void Install(Container& container) {
    container.Bind<EventManager>();
    // DailyChallengeManager takes this class by reference in its constructor, so it needs a
    // binding of its own.
    container.Bind<DailyChallengeLeaderboard>();
    container.Bind<DailyChallengeManager, IDailyChallengeManager>();
    container.Bind<WeeklyScoreManager, IWeeklyScoreManager>();
    container.Bind<Newsletter::NewsletterManager>();
}

} // namespace Com::Pelvanto::Nyra::LiveSystem::LiveOpsInstaller
