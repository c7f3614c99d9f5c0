/*
 * Shows the rank reached in a past challenge, gives up the stored result and opens the box with
 * the earned items. The claim decides whether the box opens, and a new pass over the challenges
 * follows it.
 */
#include "liveops/challenge/DailyChallengeClaimPopup.h"

#include "content/language/LanguageBase.h"
#include "core/analytics/AnalyticsConstants.h"
#include "economy/boxes/BoxRewardView.h"
#include "engagement/notifications/ILocalNotificationController.h"
#include "engagement/notifications/NotificationIds.h"
#include "liveops/challenge/IDailyChallengeManager.h"
#include "platform/async/Wait.h"
#include "platform/inject/Container.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Popup::DailyChallenge {

NYRA_COMPONENT(DailyChallengeClaimPopup)

void DailyChallengeClaimPopup::Describe(Fields& fields) {
    BaseBoxOpeningPopup::Describe(fields);
    fields.Required("rankText", rankText);
}

void DailyChallengeClaimPopup::Inject(Container& services) {
    BaseBoxOpeningPopup::Inject(services);
    services.Fill(challengeManager, localNotificationController);
}

Task<> DailyChallengeClaimPopup::Animate(const PopupSystem::PopupArgs& args) {
    const auto& challenge = args.Get<LiveSystem::DailyChallengePtr>("dailyChallengeModel");
    BlockClicks();
    localNotificationController->CancelNotification(NotificationIds::ChallengeToClaim);
    rankText->GetNode().SetActive(challenge->rank.has_value());
    // Ranks count from 0, so rank 0 is shown as 1. The sum is made in 64 bits, so that even the
    // largest int does not overflow.
    rankText->SetValues({challenge->rank ? std::to_string(*challenge->rank + std::int64_t{1}) : ""});

    const std::vector<Economy::RewardItem> items = challenge->EarnedItems();
    // The claim stands first, so it runs even when there are no items. A second opening for the
    // same challenge gets false here and pays nothing.
    const bool isEarned = challengeManager->ClaimChallenge(challenge->id) && !items.empty();
    const Task<> opening =
        isEarned ? boxRewardView->InitializeAndAnimate(
                       items, true, AnalyticsSystem::AnalyticsConstants::AnalyticsDailyChallengeReward, challenge->id)
                 : NextFrame();
    // Comes after the claim, so that the new pass sorts against a record that no longer has this
    // result.
    challengeManager->Refresh();
    return opening;
}

} // namespace Com::Pelvanto::Nyra::Popup::DailyChallenge
