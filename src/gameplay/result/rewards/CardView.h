#pragma once

#include "gameplay/result/rewards/BaseRewardItemView.h"

namespace Com::Pelvanto::Nyra::Gameplay {

/// The album card that a finished level unlocked.
class CardView final : public BaseRewardItemView {
public:
    void Initialize(Economy::RewardItem reward, const LevelCompleteStatus& status) override;

protected:
    int Repeats(const LevelCompleteStatus& /*status*/) const override { return 0; }
};

} // namespace Com::Pelvanto::Nyra::Gameplay
