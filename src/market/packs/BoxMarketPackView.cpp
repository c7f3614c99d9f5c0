/*
 * Shows a pack of boxes as a phrase with a number, and reports one fixed node as the position for
 * whatever currency is asked.
 */
#include "content/language/LanguageBase.h"
#include "content/language/NumberExtension.h"
#include "market/packs/BaseMarketPackView.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Market {

/// A pack of boxes, whose picture is part of the box tab.
class BoxMarketPackView final : public BaseMarketPackView {
public:
    void Describe(Fields& fields) override {
        BaseMarketPackView::Describe(fields);
        fields.Required("amountText", amountText);
        fields.Required("animationTarget", animationTarget);
    }

private:
    void ResetDataAdditional(const MarketPackModel& pack) override {
        // Only the first item counts, and an empty pack reads as 0. An amount of 3 takes
        // "BoxAmountPlural", while 1 and 0 take "BoxAmount".
        const int amount = pack.marketItems.empty() ? 0 : pack.marketItems.front().amount;
        amountText->SetTagAndValues(amount > 1 ? "BoxAmountPlural" : "BoxAmount",
                                    {LanguageSystem::NumberExtension::FormatInt(amount)});
    }

    // The picture lies outside this tile, so the template names a node to stand for it.
    Vec3 GetCurrencyPosition(Economy::CurrencyType /*currency*/) const override { return animationTarget->Position(); }

    Ref<Revizidur::LanguageSystem::LanguageBase> amountText;
    Ref<Node> animationTarget;
};

NYRA_COMPONENT(BoxMarketPackView)

} // namespace Com::Pelvanto::Nyra::Market
