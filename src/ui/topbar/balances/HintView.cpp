/*
 * Supplies the hint amount, its text and the nodes that change with the mode, while the base class
 * decides which mode is on. In limited mode each new amount goes through CountTo; in unlimited
 * mode that subscription is gone.
 */
#include "ui/topbar/balances/HintView.h"

#include "content/language/ILanguageController.h"
#include "content/language/NumberExtension.h"
#include "economy/balances/HintSystem.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::TopBar {

NYRA_COMPONENT(HintView)

void HintView::Describe(Fields& fields) {
    UnlimitedBalanceView::Describe(fields);
    fields.Required("unlimitedIcon", unlimitedIcon);
    fields.Required("timeBar", timeBar);
}

void HintView::Inject(Container& services) {
    UnlimitedBalanceView::Inject(services);
    services.Fill(hintSystem);
}

double HintView::Balance() const {
    return hintSystem->Amount().Value();
}

std::string HintView::FormatValue(double amount) const {
    constexpr int ShortenedFrom = 1000;
    if (!languageController->IsLanguageReady().Value()) {
        // Needs no language, so the plain whole number can be shown before one is ready.
        return std::to_string(RoundToInt(amount));
    }
    return LanguageSystem::NumberExtension::FormatIntShortened(RoundToInt(amount), *languageController, ShortenedFrom,
                                                               1);
}

void HintView::FollowAmount(Lifetime& mode) {
    // Bound to the mode and not to the component, so that amount changes stop reaching CountTo
    // once the hints become unlimited.
    hintSystem->Amount().Subscribe(mode, [this](int amount) { CountTo(amount); });
}

void HintView::ShowUnlimited(bool unlimited) {
    unlimitedIcon->SetActive(unlimited);
    timeBar->SetActive(unlimited);
}

} // namespace Com::Pelvanto::Nyra::TopBar
