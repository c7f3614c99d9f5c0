#pragma once

#include "market/packs/BaseMarketPackView.h"

namespace Com::Pelvanto::Nyra::Market {

class ItemAmountView;

/// A pack of several things under a title. It has a view for each currency that it can show.
class BoosterPackView : public BaseMarketPackView {
public:
    void Describe(Fields& fields) override;

protected:
    void ResetDataAdditional(const MarketPackModel& pack) override;
    Vec3 GetCurrencyPosition(Economy::CurrencyType currency) const override;

private:
    ItemAmountView* FindAmountView(Economy::CurrencyType currency) const;

    Ref<Label> title;
    std::vector<Ref<ItemAmountView>> amountViews;
};

} // namespace Com::Pelvanto::Nyra::Market
