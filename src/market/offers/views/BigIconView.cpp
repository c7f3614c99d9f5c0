/*
 * Draws one pack item as a sprite with a formatted amount and its badges. SetIcon first settles
 * whether the currency is a known one, and touches the text, badges and sprite only after that.
 */
#include "market/offers/views/BigIconView.h"

#include "content/language/ILanguageController.h"
#include "core/util/AtlasConstants.h"
#include "core/util/PelvantoLogger.h"
#include "economy/currency/CurrencyExtensions.h"
#include "economy/views/RewardAmountView.h"
#include "market/packs/PackPicture.h"
#include "platform/scene/Fields.h"
#include "platform/text/Label.h"

namespace Com::Pelvanto::Nyra::Market {

NYRA_COMPONENT(BigIconView)

void BigIconView::Describe(Fields& fields) {
    fields.Required("icon", icon);
    fields.Required("x2Icon", x2Icon);
    fields.Required("unlimitedIcon", unlimitedIcon);
    fields.Required("amountText", amountText);
}

void BigIconView::Inject(Container& services) {
    services.Fill(languageController);
}

void BigIconView::SetIcon(const MarketItemModel& item) {
    using enum Economy::CurrencyType;
    currency = item.currency;
    // A value outside the enum has an empty name, so the node's own active flag doubles as the
    // result of this check.
    SetActive(!EnumName(currency).empty());
    if (!GetNode().IsActiveSelf()) {
        PelvantoLogger::LogError(fmt::format("There is no slot for currency {}", static_cast<int>(currency)));
        return;
    }
    const Economy::RewardItem reward{currency, static_cast<float>(item.amount)};
    // A booster's amount can be a count or a duration, and only a duration earns the unlimited
    // badge.
    const bool isTimedBooster = IsBooster(currency) && IsDuration(reward);
    amountText->SetText(FormatAmount(reward, reward.amount, *languageController));
    x2Icon->SetActive(currency == DoubleGold);
    unlimitedIcon->SetActive(isTimedBooster || currency == UnlimitedHint || currency == UnlimitedEnergy);
    // DoubleGold borrows the sprite of Gold, and the x2 badge marks the difference.
    icon->ShowSprite(Util::Constants::AtlasConstants::OfferIconAtlas,
                     EnumName(currency == DoubleGold ? Gold : currency));
}

} // namespace Com::Pelvanto::Nyra::Market
