/*
 * Deals a pack's items out to a fixed list of icon slots in order, the first item to the first
 * slot.
 */
#include "market/offers/views/MultiOfferLayout.h"

#include "core/util/PelvantoLogger.h"
#include "market/offers/views/BigIconView.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Market {

NYRA_COMPONENT(MultiOfferLayout)

void MultiOfferLayout::Describe(Fields& fields) {
    fields.Required("icons", icons);
}

void MultiOfferLayout::SetItems(const std::vector<MarketItemModel>& items) {
    SetActive(true);
    // SetIcon shows the slots it fills, so the rest must be hidden beforehand: two items in three
    // slots leave the third one hidden.
    std::ranges::for_each(icons, [](const auto& icon) { icon->SetActive(false); });
    for (size_t index = 0; index < items.size(); ++index) {
        if (index < icons.size()) {
            icons[index]->SetIcon(items[index]);
        } else {
            PelvantoLogger::LogError(fmt::format("There is no slot for {} in an offer", items[index].currency));
        }
    }
}

} // namespace Com::Pelvanto::Nyra::Market
