/*
 * Fills a titled tile by matching each item of the pack to an amount view of the same currency.
 * The base class calls ResetDataAdditional on each redraw of a pack that is on show, and
 * GetCurrencyPosition uses the same lookup.
 */
#include "market/packs/BoosterPackView.h"

#include "content/language/ILanguageController.h"
#include "core/util/PelvantoLogger.h"
#include "market/packs/ItemAmountView.h"
#include "platform/scene/Fields.h"
#include "platform/text/Label.h"

namespace Com::Pelvanto::Nyra::Market {

NYRA_COMPONENT(BoosterPackView)

void BoosterPackView::Describe(Fields& fields) {
    BaseMarketPackView::Describe(fields);
    fields.Required("title", title);
    fields.Required("amountViews", amountViews);
}

void BoosterPackView::ResetDataAdditional(const MarketPackModel& pack) {
    // Show brings back only the views in use, so without this an item that has left the pack would
    // keep its old amount on screen.
    std::ranges::for_each(amountViews, [](const auto& view) { view->Hide(); });
    for (const MarketItemModel& item : pack.marketItems) {
        if (ItemAmountView* view = FindAmountView(item.currency)) {
            view->Show(item.amount);
        } else {
            PelvantoLogger::LogError(fmt::format("There is no slot for {} in {}", item.currency, storeId));
        }
    }
    title->SetText(pack.Title(*languageController));
}

Vec3 BoosterPackView::GetCurrencyPosition(Economy::CurrencyType currency) const {
    const ItemAmountView* view = FindAmountView(currency);
    // A currency without a view falls back to the position of the tile itself.
    return view ? view->GetIconPosition() : GetNode().Position();
}

ItemAmountView* BoosterPackView::FindAmountView(Economy::CurrencyType currency) const {
    const auto found = std::ranges::find(amountViews, currency, [](const auto& view) { return view->Currency(); });
    return found == amountViews.end() ? nullptr : found->Get();
}

} // namespace Com::Pelvanto::Nyra::Market
