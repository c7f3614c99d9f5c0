/*
 * Runs the opening and the claiming of a reward popup. Each opening asks the subclass for its
 * offer and shows it in the row. To claim, a subclass passes the debt to Claim, which starts the
 * flight and returns without waiting for it.
 */
#include "economy/views/BaseClaimPopup.h"

#include "economy/views/RewardRow.h"
#include "platform/async/Wait.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Economy {

void BaseClaimPopup::Describe(Fields& fields) {
    BasePromptPopup::Describe(fields);
    fields.Required("rewardRow", rewardRow);
    fields.Required("particle", particle);
    fields.Action("ClaimClick", [this] { ClaimClick(); });
}

Task<> BaseClaimPopup::OnOpening(PopupSystem::PopupArgs args) {
    particle->SetActive(false);
    co_await BasePromptPopup::OnOpening(args);
    rewards = Offer(args);
    rewardRow->Show(rewards);
}

Task<> BaseClaimPopup::PlayOpenAnimation() {
    co_await BasePromptPopup::PlayOpenAnimation();
    particle->SetActive(true);
}

Task<> BaseClaimPopup::PlayCloseAnimation() {
    particle->SetActive(false);
    return BasePromptPopup::PlayCloseAnimation();
}

void BaseClaimPopup::Claim(Debt debt, double seconds) {
    AnimateCurrency(WhileOpen(), std::move(debt), seconds).Forget();
}

// Holds the debt by value, so it survives the awaits. Clicks are blocked first, so a second tap
// cannot claim again while the rewards fly.
Task<> BaseClaimPopup::AnimateCurrency(Lifetime& /*opening*/, Debt debt, double seconds) {
    BlockClicks();
    PushLayout(TopBar::TopCanvasViewLayout::All, true);
    co_await rewardRow->FlyToTopBar();
    debt.Settle();
    co_await Delay(seconds, Clock::Unscaled);
    BlockClicks(false);
    ClosePopup();
}

} // namespace Com::Pelvanto::Nyra::Economy
