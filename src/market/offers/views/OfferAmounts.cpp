/*
 * Shares one set of amount views among the slots of an offer. Show moves the view of an item's
 * currency under the given slot, and PositionOf reads that parent back, so it finds the slot only
 * once Show has run for the currency.
 */
#include "market/offers/views/OfferAmounts.h"

#include "core/util/PelvantoLogger.h"
#include "market/offers/views/BigIconView.h"
#include "market/packs/ItemAmountView.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Market {

NYRA_COMPONENT(OfferAmounts)

void OfferAmounts::Describe(Fields& fields) {
    fields.Required("amountViews", amountViews);
}

void OfferAmounts::HideAll() const {
    // This leaves the views under their last slots; only Show moves them.
    std::ranges::for_each(amountViews, [](const auto& view) { view->Hide(); });
}

void OfferAmounts::Show(const MarketItemModel& item, BigIconView& slot) const {
    auto* view = Find(item.currency);
    slot.SetActive(view != nullptr);
    if (!view) {
        PelvantoLogger::LogError(fmt::format("There is no slot for {} in an offer", item.currency));
        return;
    }
    const auto amount = static_cast<float>(item.amount);
    slot.SetIcon(amount, item.currency);
    view->GetNode().SetParent(slot.GetNode());
    view->Show(item.amount);
}

std::optional<Vec3> OfferAmounts::PositionOf(Economy::CurrencyType currency) const {
    const auto* view = Find(currency);
    // The parent is the slot that Show was given. A currency without a view yields no position,
    // and the caller must allow for that.
    return view ? std::optional(view->GetNode().Parent()->Position()) : std::nullopt;
}

ItemAmountView* OfferAmounts::Find(Economy::CurrencyType currency) const {
    const auto found = std::ranges::find(amountViews, currency, [](const auto& view) { return view->Currency(); });
    return found == amountViews.end() ? nullptr : found->Get();
}

} // namespace Com::Pelvanto::Nyra::Market
