#pragma once

#include "economy/currency/RewardItem.h"
#include "economy/debts/Debt.h"
#include "engagement/prompts/BasePromptPopup.h"

namespace Com::Pelvanto::Nyra::Economy {

class RewardRow;

/// Shows rewards and a button that claims them. They are owed from the tap on; closed without it, it gives nothing.
class BaseClaimPopup : public Dashboard::Prompt::BasePromptPopup {
public:
    void Describe(Fields& fields) override;

    Task<> OnOpening(PopupSystem::PopupArgs args) override;
    Task<> PlayOpenAnimation() override;
    Task<> PlayCloseAnimation() override;

protected:
    /// What this opening offers.
    virtual std::vector<RewardItem> Offer(const PopupSystem::PopupArgs& args) = 0;
    virtual void ClaimClick() = 0;

    /// With taps blocked, flies the rewards into the top bar, settles the debt, lingers that long and closes.
    void Claim(Debt debt, double seconds);

    std::vector<RewardItem> rewards;

private:
    Task<> AnimateCurrency(Lifetime& opening, Debt debt, double seconds);

    Ref<RewardRow> rewardRow;
    /// Plays while the popup rests open.
    Ref<Node> particle;
};

} // namespace Com::Pelvanto::Nyra::Economy
