/*
 * Shows a day's rewards as the opening of a box. The popup arguments bring the day and its raw
 * pack, DailyRewardItems works out the real amounts, and the box view gets the items with the
 * reason and day for analytics. The services must be injected before Animate runs, because it asks
 * the progress manager about boosters.
 */
#include "core/analytics/AnalyticsConstants.h"
#include "economy/boxes/BaseBoxOpeningPopup.h"
#include "economy/boxes/BoxRewardView.h"
#include "economy/daily/DailyRewardData.h"
#include "economy/daily/DailyRewardItems.h"
#include "platform/inject/Container.h"
#include "platform/scene/Fields.h"
#include "progression/features/ProgressFeatureManager.h"

namespace Com::Pelvanto::Nyra::Economy {

/// Opens the "dailyRewardPack" of "currentDay" as a box; the precious one on the last day of a week.
class DailyRewardClaimPopup final : public BaseBoxOpeningPopup {
public:
    void Inject(Container& services) override {
        BaseBoxOpeningPopup::Inject(services);
        services.Fill(progressFeatureManager);
    }

private:
    Task<> Animate(const PopupSystem::PopupArgs& args) override {
        const int currentDay = args.Get<int>("currentDay");
        const auto items = DailyRewardItems::GetItems(args.Get<DailyRewardPack>("dailyRewardPack").dailyRewardItems,
                                                      currentDay, progressFeatureManager->IsAnyBoosterUnlocked());
        // Days count from 0, so day 6 ends the first week and day 13 the second (13 % 7 = 6).
        const bool endsWeek = currentDay % DailyRewardData::DaysInWeek == DailyRewardData::DaysInWeek - 1;
        return boxRewardView->InitializeAndAnimate(items, endsWeek,
                                                   AnalyticsSystem::AnalyticsConstants::AnalyticsDailyReward,
                                                   fmt::format("Day_{}", currentDay));
    }

    Service<Manager::Progress::ProgressFeatureManager> progressFeatureManager;
};

NYRA_COMPONENT(DailyRewardClaimPopup)

} // namespace Com::Pelvanto::Nyra::Economy
