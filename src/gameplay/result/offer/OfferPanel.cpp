/*
 * Spins the reel, offers the reward it lands on for a rewarded video, and tracks the bonus until
 * it is handed on. The ad reports in two steps: OnRewarded books the debt, and OnRewardedCompleted
 * passes it to the reward view with the reel's image. Both handlers are bound to whileOffered, and
 * Initialize has to run before Tween.
 */
#include "gameplay/result/offer/OfferPanel.h"

#include "content/language/NumberExtension.h"
#include "core/analytics/AnalyticsConstants.h"
#include "core/util/ProjectConstants.h"
#include "economy/currency/CurrencyHelper.h"
#include "gameplay/result/offer/SlotView.h"
#include "gameplay/result/rewards/RewardView.h"
#include "gameplay/scoring/LevelCompleteStatus.h"
#include "market/ads/IAdController.h"
#include "platform/inject/Container.h"
#include "platform/scene/Fields.h"
#include "platform/text/Label.h"
#include "platform/ui/Image.h"

namespace Com::Pelvanto::Nyra::Gameplay {

using Revizidur::AdSystem::RewardedPlacement;
using Util::Constants::ProjectConstants::DoubleGoldPlacement;

NYRA_COMPONENT(OfferPanel)

void OfferPanel::Describe(Fields& fields) {
    fields.Required("slotView", slotView);
    fields.Required("adButton", adButton);
    fields.Required("offerTaken", offerTaken);
    fields.Required("rewardText", rewardText);
    fields.Required("rewardView", rewardView);
    fields.Action("AdClick", [this] { AdClick(); });
}

void OfferPanel::Inject(Container& services) {
    services.Fill(adController, currencyHelper);
}

void OfferPanel::Initialize(const LevelCompleteStatus& status, std::function<void()> onAdShowed) {
    // Settles what an earlier result still owes before the fields below are overwritten.
    Dispose();
    this->onAdShowed = std::move(onAdShowed);
    levelCode = status.levelModel.Detail();
    isRewarded = false;
    slotView->Initialize(status.rewards);
    SetActive(false);
    adButton->SetActive(false);
    offerTaken->SetActive(false);
    rewardText->SetActive(false);
}

Task<> OfferPanel::Tween(CancellationToken token) {
    // The active flag marks an offer that has already been shown, so a second call does not spin
    // again.
    if (GetNode().IsActiveSelf() || !slotView->HasCandidates()) {
        co_return;
    }
    SetActive(true);
    co_await slotView->Tween(token);

    rewardText->SetText("+" + LanguageSystem::NumberExtension::FormatFloat(slotView->GetReward().rewardItem.amount, 0));
    rewardText->SetActive(true);
    adButton->SetActive(true);
    // Subscribed only after the spin, when the reward that OnRewarded reads no longer changes.
    adController->OnRewarded().Subscribe(whileOffered,
                                         [this](const RewardedPlacement& paid) { OnRewarded(paid.placementName); });
    adController->OnRewardedCompleted().Subscribe(whileOffered, [this] { OnRewardedCompleted(); });
}

void OfferPanel::Dispose() {
    whileOffered.Reset();
    // The member is emptied before the old debt is settled, so a second Dispose finds an empty
    // one.
    std::exchange(bonus, {}).Settle();
}

void OfferPanel::AdClick() {
    adController->ShowRewardBasedVideo(std::string(DoubleGoldPlacement));
}

void OfferPanel::OnRewarded(const std::string& placementName) {
    // Rewards for other placements are not this panel's, and a repeated report must not owe the
    // bonus twice.
    if (placementName != DoubleGoldPlacement || isRewarded) {
        return;
    }
    isRewarded = true;
    bonus = currencyHelper->Owe({slotView->GetReward().rewardItem}, AnalyticsSystem::AnalyticsConstants::AnalyticsBonus,
                                levelCode);
    adButton->SetActive(false);
    offerTaken->SetActive(true);
}

void OfferPanel::OnRewardedCompleted() {
    // A video that ends without a reward leaves the subscriptions and the button in place, so the
    // player can try again.
    if (!isRewarded) {
        return;
    }
    whileOffered.Reset();
    onAdShowed();
    const SlotItem& landed = slotView->GetReward();
    rewardView->BonusReward(landed.rewardItem, bonus, landed.image);
}

} // namespace Com::Pelvanto::Nyra::Gameplay
