/*
 * Keeps one pooled view for each reward of the last Prepare and lets that list drive the rest:
 * Animate flies the views in, FinalView puts them in their end state, and FlyToTopBar sends their
 * amounts on to the counters. Show is Prepare and FinalView with no flight between. Prepare has to
 * come first, since the other steps only walk the list it filled.
 */
#include "economy/views/RewardRow.h"

#include "platform/async/Wait.h"
#include "platform/inject/Container.h"
#include "platform/scene/Fields.h"
#include "ui/topbar/TopCanvas.h"
#include "ui/topbar/flights/AddAnimation.h"

namespace Com::Pelvanto::Nyra::Economy {

namespace {

constexpr float Stagger = 0.1F;

} // namespace

NYRA_COMPONENT(RewardRow)

void RewardRow::Describe(Fields& fields) {
    fields.Required("viewPool", viewPool);
}

void RewardRow::Inject(Container& services) {
    services.Fill(topCanvas);
}

void RewardRow::Show(const std::vector<RewardItem>& rewards) {
    Prepare(rewards);
    FinalView();
}

void RewardRow::Prepare(const std::vector<RewardItem>& rewards) {
    viewPool.DespawnAll();
    rewardAmountViews.clear();
    for (const RewardItem& reward : rewards) {
        RewardAmountView& view = viewPool.Spawn();
        // Moving each view to the end in turn gives the siblings the order of the rewards,
        // whichever view the pool hands out.
        view.GetNode().SetAsLastSibling();
        view.SetDefault(reward);
        rewardAmountViews.emplace_back(&view);
    }
}

Task<> RewardRow::Animate(Vec3 position, CancellationToken token) {
    std::vector<Task<>> arrivals;
    arrivals.reserve(rewardAmountViews.size());
    for (const auto& view : rewardAmountViews) {
        // The size before the push is the view's index, so the delays run 0, 0.1, 0.2 and so on.
        arrivals.push_back(view->Animate(position, Stagger * static_cast<float>(arrivals.size()), token));
    }
    return WhenAll(std::move(arrivals));
}

void RewardRow::FinalView() {
    for (const auto& view : rewardAmountViews) {
        view->SetFinalAmount();
    }
}

Task<> RewardRow::FlyToTopBar(CancellationToken token) {
    co_await WaitWhile([this] { return topCanvas->IsAnimating(); }, token);
    std::vector<Task<>> flights;
    for (const auto& view : rewardAmountViews) {
        const auto [currency, amount] = view->Reward();
        // A currency without an animator adds no flight, and the others still go.
        if (TopBar::AddAnimation* flight = topCanvas->GetBuyAnimator(currency)) {
            flights.push_back(flight->Animate(currency, ToInt(amount), view->Icon().Position(), token));
        }
    }
    co_await WhenAll(std::move(flights));
}

} // namespace Com::Pelvanto::Nyra::Economy
