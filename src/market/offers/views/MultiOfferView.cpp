/*
 * Shows an offer's pack by choosing one layout from a list ordered by item count and handing it
 * the items.
 */
#include "market/offers/views/MultiOfferView.h"

#include "market/offers/views/MultiOfferLayout.h"
#include "market/packs/DiscountView.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Market {

NYRA_COMPONENT(MultiOfferView)

void MultiOfferView::Describe(Fields& fields) {
    BaseOfferView::Describe(fields);
    fields.Required("layouts", layouts);
    fields.Required("discountView", discountView);
}

void MultiOfferView::SetAmount(const MarketPackModel& pack) {
    discountView->Set(pack.discount);
    std::ranges::for_each(layouts, [](const auto& layout) { layout->Hide(); });
    // With four layouts, three items use index 2, and six are capped to index 3. A count of 0 must
    // not reach the subtraction, which would wrap around.
    if (const size_t count = std::min(pack.marketItems.size(), layouts.size()); count > 0) {
        layouts[count - 1]->SetItems(pack.marketItems);
    }
}

} // namespace Com::Pelvanto::Nyra::Market
