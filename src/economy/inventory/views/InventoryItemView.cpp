/*
 * Shows one item kind with its count. The picture and name come from the nested reward view, while
 * the count goes into this view's own label, formatted with the language controller.
 */
#include "economy/inventory/views/InventoryItemView.h"

#include "content/language/ILanguageController.h"
#include "content/language/NumberExtension.h"
#include "economy/currency/CurrencyExtensions.h"
#include "economy/views/RewardAmountView.h"
#include "platform/inject/Container.h"
#include "platform/scene/Fields.h"
#include "platform/text/Label.h"

namespace Com::Pelvanto::Nyra::Economy {

namespace {

constexpr int ThousandLimit = 1000;

} // namespace

NYRA_COMPONENT(InventoryItemView)

void InventoryItemView::Describe(Fields& fields) {
    fields.Required("item", item);
    fields.Required("amountText", amountText);
}

void InventoryItemView::Inject(Container& services) {
    services.Fill(languageController);
}

void InventoryItemView::Initialize(ItemType itemType, int count) {
    item->SetDefault({ToCurrency(itemType)});
    // SetDefault leaves the icon and captions hidden; this reveals them at once, without the
    // flight.
    item->SetFinalAmount();
    amountText->SetText(LanguageSystem::NumberExtension::FormatIntShortened(count, *languageController, ThousandLimit));
}

} // namespace Com::Pelvanto::Nyra::Economy
