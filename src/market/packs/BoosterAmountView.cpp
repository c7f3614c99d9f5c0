/*
 * Adds a second reading to the plain amount: the base class writes the number, and a large one is
 * then overwritten with a time.
 */
#include "content/language/LanguageBase.h"
#include "core/util/TimeUtility.h"
#include "economy/currency/CurrencyConstants.h"
#include "market/packs/ItemAmountView.h"
#include "platform/scene/Fields.h"
#include "platform/text/Label.h"

namespace Com::Pelvanto::Nyra::Market {

/// An amount that is a count when it is small, and otherwise seconds of unlimited use.
class BoosterAmountView final : public ItemAmountView {
public:
    void Describe(Fields& fields) override {
        ItemAmountView::Describe(fields);
        fields.Optional("nameText", nameText);
        fields.Optional("infinite", infinite);
    }

    void Show(int amount) override {
        // This comes first because it writes the count, which would otherwise replace the time set
        // below.
        ItemAmountView::Show(amount);
        const auto seconds = static_cast<float>(amount);
        // The test is strict, so an amount of exactly MaxBoosterCount is still a count.
        const bool isTime = seconds > Economy::CurrencyConstants::MaxBoosterCount;
        if (isTime) {
            amountText->SetText(Util::TimeUtility::StringifyTimeH(seconds));
        }
        if (infinite) {
            // Set both ways, since a view that showed a time may show a count next.
            infinite->SetActive(isTime);
        }
    }

private:
    void OnCreate() override {
        if (nameText) {
            nameText->SetTag(EnumName(Currency()));
        }
    }

    Ref<Revizidur::LanguageSystem::LanguageBase> nameText;
    Ref<Node> infinite;
};

NYRA_COMPONENT(BoosterAmountView)

} // namespace Com::Pelvanto::Nyra::Market
