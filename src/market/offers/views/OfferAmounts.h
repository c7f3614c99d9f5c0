#pragma once

#include "market/catalogue/MarketPackModel.h"
#include "platform/scene/Component.h"

namespace Com::Pelvanto::Nyra::Market {

class BigIconView;
class ItemAmountView;

/// The amounts of one pack of an offer: a view for each currency, which moves under the icon that it belongs to.
class OfferAmounts final : public Component {
public:
    void Describe(Fields& fields) override;

    void HideAll() const;
    /// Shows the item in `slot`. One whose currency has no view is logged, and leaves the slot hidden.
    void Show(const MarketItemModel& item, BigIconView& slot) const;
    /// Of the slot that shows the currency.
    std::optional<Vec3> PositionOf(Economy::CurrencyType currency) const;

private:
    ItemAmountView* Find(Economy::CurrencyType currency) const;

    std::vector<Ref<ItemAmountView>> amountViews;
};

} // namespace Com::Pelvanto::Nyra::Market
