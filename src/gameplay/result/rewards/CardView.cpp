/*
 * Sets up the line for a card: the base gets the reward first, then the picture is picked by the
 * card's rarity.
 */
#include "gameplay/result/rewards/CardView.h"

#include "core/util/AtlasConstants.h"
#include "economy/currency/CurrencyExtensions.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Gameplay {

NYRA_COMPONENT(CardView)

void CardView::Initialize(Economy::RewardItem reward, const LevelCompleteStatus& status) {
    // Whatever amount the reward carries, the base is handed 1.
    BaseRewardItemView::Initialize({reward.currency, 1}, status);
    LoadIcon(Util::Constants::AtlasConstants::GetCollectableName(EnumName(Economy::ToRarity(reward.currency))))
        .Forget();
}

} // namespace Com::Pelvanto::Nyra::Gameplay
