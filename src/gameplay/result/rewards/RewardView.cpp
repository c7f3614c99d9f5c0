/*
 * Spreads a level's rewards over a fixed set of lines and reveals them in turn. Initialize empties
 * the lines and fills those that have a reward, so it has to come first. After that a line counts
 * as active while it holds a reward, and the reveal, its final state and later bonuses work on
 * active lines alone.
 */
#include "gameplay/result/rewards/RewardView.h"

#include "economy/currency/CurrencyExtensions.h"
#include "gameplay/result/rewards/CardView.h"
#include "gameplay/result/rewards/ItemView.h"
#include "gameplay/scoring/LevelCompleteStatus.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Image.h"

#include <ranges>

namespace Com::Pelvanto::Nyra::Gameplay {

using namespace Economy;

namespace {

// Takes the first reward that `accepts` lets through and passes over later ones of that kind. With
// no match the line stays hidden.
void ShowFirst(BaseRewardItemView& line, bool (*accepts)(CurrencyType), const LevelCompleteStatus& status) {
    const auto reward = std::ranges::find_if(status.rewards, accepts, &RewardItem::currency);
    if (reward != status.rewards.end()) {
        line.Initialize(*reward, status);
    }
}

} // namespace

NYRA_COMPONENT(RewardView)

void RewardView::Describe(Fields& fields) {
    fields.Required("parent", parent);
    fields.Required("goldView", goldView);
    fields.Required("boxView", boxView);
    fields.Required("cardView", cardView);
    fields.Required("itemViews", itemViews);
}

void RewardView::Initialize(const LevelCompleteStatus& status) {
    parent->SetActive(false);
    // A line still holding the reward of an earlier result would count as active, since the steps
    // below reach only lines that get a reward now.
    for (const auto& line : Lines()) {
        line->Hide();
    }
    ShowFirst(*goldView, [](CurrencyType currency) { return currency == CurrencyType::Gold; }, status);
    ShowFirst(*boxView, IsBox, status);
    ShowFirst(*cardView, IsCollectable, status);

    auto itemView = itemViews.begin();
    // Goes from the last reward to the first: with two views and the materials A, B and C, the
    // views get C and B.
    for (const RewardItem& reward : std::views::reverse(status.rewards)) {
        if (IsItem(reward.currency) && itemView != itemViews.end()) {
            (*itemView++)->Initialize(reward, status);
        }
    }
}

Task<> RewardView::Tween(CancellationToken token) {
    parent->SetActive(true);
    for (const auto& line : ActiveLines()) {
        co_await line->Tween(token);
    }
}

void RewardView::FinalView() {
    for (const auto& line : ActiveLines()) {
        line->FinalView();
    }
    parent->SetActive(true);
}

void RewardView::BonusReward(RewardItem reward, const Debt& debt, Ref<Image> image) {
    for (const auto& line : ActiveLines()) {
        if (line->Currency() == reward.currency) {
            // The line takes the debt by value, so its task does not depend on the caller's
            // reference after this call has returned.
            line->BonusReward(reward.amount, debt, std::move(image)).Forget();
            // Stopping at the first match keeps the debt from being settled twice and `image` from
            // being used after the move.
            return;
        }
    }
    debt.Settle();
}

std::vector<Ref<BaseRewardItemView>> RewardView::Lines() const {
    std::vector<Ref<BaseRewardItemView>> lines{goldView, boxView};
    lines.insert(lines.end(), itemViews.begin(), itemViews.end());
    lines.emplace_back(cardView);
    return lines;
}

std::vector<Ref<BaseRewardItemView>> RewardView::ActiveLines() const {
    auto lines = Lines();
    std::erase_if(lines, [](const auto& line) { return !line->IsActive(); });
    return lines;
}

} // namespace Com::Pelvanto::Nyra::Gameplay
