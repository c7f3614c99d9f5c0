#pragma once

#include "core/util/MemoryPool.h"
#include "economy/views/RewardAmountView.h"

namespace Com::Pelvanto::Nyra::TopBar {
class TopCanvas;
}

namespace Com::Pelvanto::Nyra::Economy {

/// Rewards side by side, one view for each. It only shows them: granting is for its screen, through a Debt.
class RewardRow final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Show(const std::vector<RewardItem>& rewards);

    /// Makes room for the rewards, which stay unseen until Animate or FinalView.
    void Prepare(const std::vector<RewardItem>& rewards);
    /// Flies them in from a world position, one shortly after another. After a cancellation, call FinalView.
    Task<> Animate(Vec3 position, CancellationToken token);
    void FinalView();

    /// Flies those that have a counter into the top bar, once the bar has come to rest.
    Task<> FlyToTopBar(CancellationToken token = {});

private:
    Revizidur::Pool::MonoMemoryPool<RewardAmountView> viewPool;
    Service<TopBar::TopCanvas> topCanvas;
    std::vector<Ref<RewardAmountView>> rewardAmountViews;
};

} // namespace Com::Pelvanto::Nyra::Economy
