#pragma once

#include "economy/currency/RewardItem.h"
#include "economy/debts/Debt.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Platform {
class Image;
}

namespace Com::Pelvanto::Nyra::Gameplay {

class BaseRewardItemView;
class CardView;
class ItemView;
struct LevelCompleteStatus;

/// Shows the gold, the box, the building materials and the card that a finished level has given.
class RewardView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(const LevelCompleteStatus& status);
    /// Reveals one line after another. After a cancellation, call FinalView.
    Task<> Tween(CancellationToken token);
    void FinalView();
    /// Flies `image` into the line of that currency and settles the debt there; at once when there is no such line.
    void BonusReward(Economy::RewardItem reward, const Economy::Debt& debt, Ref<Image> image);

private:
    /// In the order of the reveal.
    std::vector<Ref<BaseRewardItemView>> Lines() const;
    std::vector<Ref<BaseRewardItemView>> ActiveLines() const;

    Ref<Node> parent;
    Ref<BaseRewardItemView> goldView;
    Ref<BaseRewardItemView> boxView;
    Ref<CardView> cardView;
    std::vector<Ref<ItemView>> itemViews;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
