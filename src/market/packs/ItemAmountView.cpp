/*
 * Writes a currency's amount in the player's language, shortened when it is large, and shows the
 * view along with it.
 */
#include "market/packs/ItemAmountView.h"

#include "content/language/ILanguageController.h"
#include "content/language/NumberExtension.h"
#include "platform/scene/Fields.h"
#include "platform/text/Label.h"

namespace Com::Pelvanto::Nyra::Market {

namespace {

// Handed to the formatter as the amount from which numbers are shortened.
constexpr int ShortenFrom = 10000;

} // namespace

NYRA_COMPONENT(ItemAmountView)

void ItemAmountView::Describe(Fields& fields) {
    fields.Required("currency", currency);
    fields.Required("amountText", amountText);
    fields.Required("icon", icon);
}

void ItemAmountView::Inject(Container& services) {
    services.Fill(languageController);
}

void ItemAmountView::Show(int amount) {
    amountText->SetText(
        LanguageSystem::NumberExtension::FormatIntShortened(amount, *languageController, ShortenFrom, 1));
    // Callers hide all their views and then call Show for those they need, so it has to undo Hide.
    SetActive(true);
}

} // namespace Com::Pelvanto::Nyra::Market
