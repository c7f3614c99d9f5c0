/*
 * Shows the first item of a pack as a worded amount beside the pack's picture. The base class
 * calls ResetDataAdditional on each redraw of a pack that is on show.
 */
#include "content/language/LanguageBase.h"
#include "content/language/NumberExtension.h"
#include "market/packs/BaseMarketPackView.h"
#include "market/packs/PackPicture.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Market {

/// A pack of one currency: a picture and an amount.
class MarketPackView final : public BaseMarketPackView {
public:
    void Describe(Fields& fields) override {
        BaseMarketPackView::Describe(fields);
        fields.Required("amountText", amountText);
        fields.Required("image", image);
    }

private:
    void ResetDataAdditional(const MarketPackModel& pack) override {
        if (!pack.marketItems.empty()) {
            const MarketItemModel& item = pack.marketItems.front();
            // The tag is built from the currency's name, so Gold looks up "GoldAmount". A currency
            // sold on this tile needs a text under such a tag.
            amountText->SetTagAndValues(fmt::format("{}Amount", item.currency),
                                        {LanguageSystem::NumberExtension::FormatInt(item.amount)});
        }
        // A pack that names no icon leaves the picture as it is.
        if (!pack.icon.empty()) {
            image->ShowSprite("MarketPopup", pack.icon);
        }
    }

    // The tile has a single picture, so the currency makes no difference.
    Vec3 GetCurrencyPosition(Economy::CurrencyType /*currency*/) const override { return image->GetNode().Position(); }

    Ref<Revizidur::LanguageSystem::LanguageBase> amountText;
    Ref<PackPicture> image;
};

NYRA_COMPONENT(MarketPackView)

} // namespace Com::Pelvanto::Nyra::Market
