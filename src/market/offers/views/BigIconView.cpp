#include "market/offers/views/BigIconView.h"

#include "core/util/AtlasConstants.h"
#include "economy/currency/CurrencyConstants.h"
#include "economy/currency/CurrencyExtensions.h"
#include "market/packs/PackPicture.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Market {

NYRA_COMPONENT(BigIconView)

void BigIconView::Describe(Fields& fields) {
    fields.Required("icon", icon);
    fields.Required("x2Icon", x2Icon);
    fields.Required("unlimitedIcon", unlimitedIcon);
}

void BigIconView::SetIcon(float amount, Economy::CurrencyType currency) {
    using enum Economy::CurrencyType;
    const bool isTimedBooster = IsBooster(currency) && amount > Economy::CurrencyConstants::MaxBoosterCount;
    x2Icon->SetActive(currency == DoubleGold);
    unlimitedIcon->SetActive(isTimedBooster || currency == UnlimitedHint || currency == UnlimitedEnergy);
    icon->ShowSprite(Util::Constants::AtlasConstants::OfferIconAtlas,
                     EnumName(currency == DoubleGold ? Gold : currency));
}

} // namespace Com::Pelvanto::Nyra::Market
