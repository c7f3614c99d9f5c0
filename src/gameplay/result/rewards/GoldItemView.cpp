/*
 * Adds one repeat to the base's count when the gold was doubled, so the two add up and do not
 * multiply.
 */
#include "gameplay/result/rewards/GoldItemView.h"

#include "gameplay/scoring/LevelCompleteStatus.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Gameplay {

NYRA_COMPONENT(GoldItemView)

int GoldItemView::Repeats(const LevelCompleteStatus& status) const {
    return BaseRewardItemView::Repeats(status) + (status.isDoubleGold ? 1 : 0);
}

} // namespace Com::Pelvanto::Nyra::Gameplay
