/*
 * Plays a box opening and grants what was in it. InitializeAndAnimate fixes the rewards, records
 * them as a debt and sets the stage; Run then plays AnimateAll, settles the debt and waits
 * briefly. SkipClick cancels the token, which makes Run jump to the final view instead of giving
 * up, so the grant follows a skip too.
 */
#include "economy/boxes/BoxRewardView.h"

#include "economy/boosters/BoosterHelper.h"
#include "economy/boxes/Box.h"
#include "economy/currency/CurrencyHelper.h"
#include "economy/views/RewardRow.h"
#include "platform/async/Wait.h"
#include "platform/inject/Container.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Economy {

namespace {

constexpr double Beat = 0.2;
constexpr double PauseBeforeGrant = 1.5;
constexpr double PauseAfterGrant = 0.5;

} // namespace

NYRA_COMPONENT(BoxRewardView)

void BoxRewardView::Describe(Fields& fields) {
    fields.Required("rewardRow", rewardRow);
    fields.Required("greenBox", greenBox);
    fields.Required("redBox", redBox);
    fields.Required("fireworks", fireworks);
    fields.Required("boxTarget", boxTarget);
    fields.Required("skipView", skipView);
    fields.Action("SkipClick", [this] { SkipClick(); });
}

void BoxRewardView::Inject(Container& services) {
    services.Fill(currencyHelper);
}

Task<> BoxRewardView::InitializeAndAnimate(const std::vector<RewardItem>& rewardItems, bool showGreenBox,
                                           std::string_view reason, std::string_view additional,
                                           std::optional<Vec2> finalPosition) {
    // The earlier run's lifetime and token are replaced first, because a run reads box and
    // finalPosition between its waits and both are about to change.
    run.Reset();
    const CancellationToken token = cts.Restart();
    // Random boosters are resolved once, so the same list is owed and shown.
    const std::vector<RewardItem> rewards = BoosterHelper::ResolveRandomBoosters(rewardItems);
    const Debt debt = currencyHelper->Owe(rewards, reason, additional);

    this->finalPosition = std::move(finalPosition);
    greenBox->Hide();
    redBox->Hide();
    box = showGreenBox ? greenBox : redBox;
    box->SetDefault();
    fireworks->SetActive(false);
    rewardRow->Prepare(rewards);
    // Run is the coroutine and this method is not, so everything above has happened by the time
    // the caller gets the task.
    return Run(run, debt, token);
}

Task<> BoxRewardView::Run(Lifetime& /*lifetime*/, Debt debt, CancellationToken token) {
    skipView->SetActive(true);
    try {
        co_await AnimateAll(token);
        // Still under the token, so a skip during this pause brings the grant forward as well.
        co_await Delay(PauseBeforeGrant, Clock::Scaled, token);
    } catch (const OperationCancelled&) {
        FinalView();
    }
    skipView->SetActive(false);
    debt.Settle();
    // Takes no token, so a skip does not shorten it.
    co_await Delay(PauseAfterGrant);
}

Task<> BoxRewardView::AnimateAll(CancellationToken token) {
    co_await Delay(Beat, Clock::Scaled, token);
    if (finalPosition) {
        co_await box->MoveBox(token, *finalPosition);
    }
    co_await box->OpenAnimation(token);
    co_await rewardRow->Animate(boxTarget->Position(), token);
    fireworks->SetActive(true);
    co_await Delay(Beat, Clock::Scaled, token);
    co_await rewardRow->FlyToTopBar(token);
}

void BoxRewardView::FinalView() {
    if (finalPosition) {
        box->BoxFinalView(*finalPosition);
    }
    box->OpenFinalView();
    rewardRow->FinalView();
}

} // namespace Com::Pelvanto::Nyra::Economy
