#pragma once

#include "market/offers/views/BaseOfferView.h"

namespace Com::Pelvanto::Nyra::Market {

class DiscountView;
class MultiOfferLayout;

/// A pack of an offer with all its items, in the layout for their number.
class MultiOfferView : public BaseOfferView {
public:
    void Describe(Fields& fields) override;

private:
    void SetAmount(const MarketPackModel& pack) override;

    /// For one item, for two and so on; the last also takes more.
    std::vector<Ref<MultiOfferLayout>> layouts;
    Ref<DiscountView> discountView;
};

} // namespace Com::Pelvanto::Nyra::Market
