/*
 * Writes a discount as a negative percentage without decimals, and shows the badge only when there
 * is one.
 */
#include "market/packs/DiscountView.h"

#include "content/language/NumberExtension.h"
#include "platform/scene/Fields.h"
#include "platform/text/Label.h"

namespace Com::Pelvanto::Nyra::Market {

NYRA_COMPONENT(DiscountView)

void DiscountView::Describe(Fields& fields) {
    fields.Required("amountText", amountText);
}

void DiscountView::Set(float discount) {
    // A discount of 0.3 reads "-30%".
    amountText->SetText("-" + LanguageSystem::NumberExtension::FormatFloat01(discount, 0));
    SetActive(discount > 0);
}

} // namespace Com::Pelvanto::Nyra::Market
