#include "market/offers/views/MultiOfferLayout.h"

#include "core/util/PelvantoLogger.h"
#include "market/offers/views/BigIconView.h"
#include "market/offers/views/OfferAmounts.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Market {

NYRA_COMPONENT(MultiOfferLayout)

void MultiOfferLayout::Describe(Fields& fields) {
    fields.Required("icons", icons);
}

void MultiOfferLayout::SetItems(const std::vector<MarketItemModel>& items, const OfferAmounts& amounts) {
    SetActive(true);
    std::ranges::for_each(icons, [](const auto& icon) { icon->SetActive(false); });
    for (size_t index = 0; index < items.size(); ++index) {
        if (index < icons.size()) {
            amounts.Show(items[index], *icons[index]);
        } else {
            PelvantoLogger::LogError(fmt::format("There is no slot for {} in an offer", items[index].currency));
        }
    }
}

} // namespace Com::Pelvanto::Nyra::Market
