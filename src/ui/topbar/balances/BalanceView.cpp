/*
 * Drives a counter's label: the subclass supplies the balance, its format and the source of
 * changes, and CountTo animates each step. OnStart records the balance before Follow, so a first
 * value equal to it is written without counting.
 */
#include "ui/topbar/balances/BalanceView.h"

#include "content/language/ILanguageController.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Tweens.h"

namespace Com::Pelvanto::Nyra::TopBar {

void BalanceView::Describe(Fields& fields) {
    fields.Required("amountText", amountText);
}

void BalanceView::Inject(Container& services) {
    services.Fill(languageController);
}

void BalanceView::OnStart() {
    prevAmount = Balance();
    languageController->IsLanguageReady().Subscribe(*this, [this] { Write(prevAmount); });
    languageController->Language().Changed().Subscribe(*this, [this] { Write(prevAmount); });
    Follow();
}

void BalanceView::CountTo(double amount) {
    // Starts from the old target, not from the number on display: a count from 100 to 200 that is
    // cut short by 300 goes on from 200.
    const double from = std::exchange(prevAmount, amount);
    count.Kill();
    if (ToInt(from) == ToInt(amount)) {
        Write(amount);
        return;
    }
    count = Tweens::Number(*this, 0, 1, CountTime, [this, from, amount](float progress) {
                Write(std::lerp(from, amount, progress));
            }).Unscaled();
}

void BalanceView::Write(double amount) {
    amountText->SetText(FormatValue(amount));
}

} // namespace Com::Pelvanto::Nyra::TopBar
