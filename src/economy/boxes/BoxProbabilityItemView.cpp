/*
 * Fills one row of the odds table from a RandomSectionRange. Initialize turns the range into its
 * smallest and largest amounts, and the smallest one also sets the icon and decides whether
 * amounts read as minutes or plain numbers. Names come from the language controller, so Inject
 * must run before Initialize.
 */
#include "economy/boxes/BoxProbabilityItemView.h"

#include "content/language/ILanguageController.h"
#include "content/language/NumberExtension.h"
#include "economy/currency/CurrencyExtensions.h"
#include "economy/views/RewardAmountView.h"
#include "platform/inject/Container.h"
#include "platform/scene/Fields.h"
#include "platform/text/Label.h"

namespace Com::Pelvanto::Nyra::Economy {

namespace {

constexpr int SecondsInMinute = 60;
constexpr float OnePercent = 0.01F;

} // namespace

NYRA_COMPONENT(BoxProbabilityItemView)

void BoxProbabilityItemView::Describe(Fields& fields) {
    fields.Required("icon", icon);
    fields.Required("itemName", itemName);
    fields.Required("amountMinMax", amountMinMax);
    fields.Required("probability", probability);
    fields.Required("panel1", panel1);
    fields.Required("panel2", panel2);
}

void BoxProbabilityItemView::Inject(Container& services) {
    services.Fill(languageController);
}

void BoxProbabilityItemView::Initialize(const RandomSectionRange& range, int order) {
    const int min = range.min * range.multiplier;
    // max is exclusive: with min 1, max 4 and multiplier 10 a plain amount reads 10-30, and with
    // max 2 both ends are 10 and one number is shown.
    const int top = (range.max - 1) * range.multiplier;
    const RewardItem least{range.currency, static_cast<float>(min)};
    const bool isDuration = IsDuration(least);

    icon->SetDefault(least);
    icon->SetFinalAmount();
    amountMinMax->SetText(AmountText(min, isDuration) + (top > min ? "-" + AmountText(top, isDuration) : ""));
    // A timed booster has its own text key, the currency's name after this prefix.
    const char* prefix = IsBooster(range.currency) && isDuration ? "Unlimited" : "";
    itemName->SetText(languageController->GetText(fmt::format("{}{}", prefix, range.currency)));
    probability->SetText(
        LanguageSystem::NumberExtension::FormatFloat01(range.probability, range.probability < OnePercent ? 1 : 0));
    panel1->SetActive(order % 2 == 0);
    panel2->SetActive(order % 2 != 0);
}

std::string BoxProbabilityItemView::AmountText(int amount, bool isDuration) const {
    // Whole minutes only: 900 gives 15 and 90 gives 1, as integer division drops the rest.
    return isDuration ? std::to_string(amount / SecondsInMinute) + languageController->GetText("minuteShort")
                      : std::to_string(amount);
}

} // namespace Com::Pelvanto::Nyra::Economy
