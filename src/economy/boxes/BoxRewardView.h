#pragma once

#include "economy/currency/RewardItem.h"
#include "economy/debts/Debt.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/inject/Service.h"
#include "platform/scene/Component.h"

#include <optional>
#include <vector>

namespace Com::Pelvanto::Nyra::Economy {

class Box;
class CurrencyHelper;
class RewardRow;

/// Opens a box, flies its contents out and on into the top bar, and grants them.
class BoxRewardView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// The rewards are owed from this call on, so take their price in the same step. Ends shortly after the grant.
    /// The green box is the precious one; with a `finalPosition` it slides there before it opens.
    Task<> InitializeAndAnimate(const std::vector<RewardItem>& rewardItems, bool showGreenBox, std::string_view reason,
                                std::string_view additional, std::optional<Vec2> finalPosition = {});
    void SkipClick() const { cts.Cancel(); }

private:
    Task<> Run(Lifetime& lifetime, Debt debt, CancellationToken token);
    Task<> AnimateAll(CancellationToken token);
    void FinalView();

    Ref<RewardRow> rewardRow;
    Ref<Box> greenBox;
    Ref<Box> redBox;
    Ref<Node> fireworks;
    /// Where the rewards come out.
    Ref<Node> boxTarget;
    Ref<Node> skipView;
    Service<CurrencyHelper> currencyHelper;

    Ref<Box> box;
    std::optional<Vec2> finalPosition;
    CancellationSource cts;
    Lifetime run;
};

} // namespace Com::Pelvanto::Nyra::Economy
