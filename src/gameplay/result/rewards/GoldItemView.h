#pragma once

#include "gameplay/result/rewards/BaseRewardItemView.h"

namespace Com::Pelvanto::Nyra::Gameplay {

/// The gold of a finished level, which the modifier repeats as well as the booster.
class GoldItemView final : public BaseRewardItemView {
protected:
    int Repeats(const LevelCompleteStatus& status) const override;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
