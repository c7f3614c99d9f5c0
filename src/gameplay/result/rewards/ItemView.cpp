/*
 * Sets up the line for a material: the base takes the reward, then the currency's enum name serves
 * both the name label and the lookup of the picture.
 */
#include "gameplay/result/rewards/ItemView.h"

#include "content/language/LanguageBase.h"
#include "core/util/AtlasConstants.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Gameplay {

NYRA_COMPONENT(ItemView)

void ItemView::Describe(Fields& fields) {
    BaseRewardItemView::Describe(fields);
    fields.Optional("itemName", itemName);
}

void ItemView::Initialize(Economy::RewardItem reward, const LevelCompleteStatus& status) {
    BaseRewardItemView::Initialize(reward, status);
    // The label is an optional field, so a layout without one still gets its picture.
    if (itemName) {
        itemName->SetTag(EnumName(reward.currency));
    }
    LoadIcon(Util::Constants::AtlasConstants::GetCurrencyName(EnumName(reward.currency))).Forget();
}

} // namespace Com::Pelvanto::Nyra::Gameplay
