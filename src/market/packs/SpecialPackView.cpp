/*
 * Extends the booster tile with a picture and fits the grid to the number of items each time the
 * pack data is reset.
 */
#include "market/packs/BoosterPackView.h"
#include "market/packs/PackPicture.h"
#include "platform/scene/Fields.h"
#include "platform/ui/GridLayout.h"

namespace Com::Pelvanto::Nyra::Market {

/// A large pack with a picture of its own, and its contents in a grid that suits their number.
class SpecialPackView final : public BoosterPackView {
public:
    void Describe(Fields& fields) override {
        BoosterPackView::Describe(fields);
        fields.Required("icon", icon);
        fields.Required("gridLayoutGroup", gridLayoutGroup);
    }

private:
    static constexpr size_t ManyItems = 5;
    static constexpr float WideSpacing = 140;
    static constexpr float NarrowSpacing = 50;
    static constexpr float LoneItemScale = 1.5F;

    void ResetDataAdditional(const MarketPackModel& pack) override {
        const size_t count = pack.marketItems.size();
        // Four items are set 140 apart, five or more 50. The vertical spacing is kept.
        gridLayoutGroup->SetSpacing({count < ManyItems ? WideSpacing : NarrowSpacing, gridLayoutGroup->Spacing().y});
        // The scale is written for every count, so a tile that showed one item at 1.5 returns to 1
        // for the next pack.
        gridLayoutGroup->GetNode().SetLocalScale(count == 1 ? LoneItemScale : 1);
        icon->ShowIcon(pack.icon);
        BoosterPackView::ResetDataAdditional(pack);
    }

    Ref<PackPicture> icon;
    Ref<GridLayout> gridLayoutGroup;
};

NYRA_COMPONENT(SpecialPackView)

} // namespace Com::Pelvanto::Nyra::Market
