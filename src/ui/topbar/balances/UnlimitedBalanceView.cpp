/*
 * Switches a counter between its amount and a countdown. ChooseMode runs once at the start and
 * again whenever this currency's modifier is added or removed, and it subscribes to one source
 * only. Times then pass through OnTimeChanged to the TimeCounter, which calls ShowTime when their
 * turn comes.
 */
#include "ui/topbar/balances/UnlimitedBalanceView.h"

#include "economy/boosters/CurrencyModifierSystem.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::TopBar {

namespace {

constexpr Vec2 TimePosition{0, -5.5F};
/// Clear of the clock beside it.
constexpr Vec2 UnlimitedTimePosition{22, -5.5F};

} // namespace

void UnlimitedBalanceView::Describe(Fields& fields) {
    BalanceView::Describe(fields);
    fields.Required("timeText", timeText);
}

void UnlimitedBalanceView::Inject(Container& services) {
    BalanceView::Inject(services);
    services.Fill(currencyModifierSystem);
}

void UnlimitedBalanceView::Follow() {
    const auto onModifier = [this](Economy::CurrencyType key, const auto& /*model*/) {
        if (key == modifier) {
            ChooseMode();
        }
    };
    currencyModifierSystem->ActiveModifiers().Added().Subscribe(*this, onModifier);
    currencyModifierSystem->ActiveModifiers().Removed().Subscribe(*this, onModifier);
    ChooseMode();
}

void UnlimitedBalanceView::ChooseMode() {
    const bool unlimited = currencyModifierSystem->IsModifierActive(modifier);
    // Ends the previous mode's subscription before a new one is made; without this, amount and
    // time would both keep feeding the view.
    currentMode.Reset();
    amountText->SetActive(!unlimited);
    timeText->GetNode().SetAnchoredPosition(unlimited ? UnlimitedTimePosition : TimePosition);
    ShowUnlimited(unlimited);
    if (unlimited) {
        const auto model = currencyModifierSystem->GetModifier(modifier);
        model->timeLeft.Subscribe(currentMode, [this](float seconds) { OnTimeChanged(seconds); });
    } else {
        FollowAmount(currentMode);
    }
}

// A negative time never reaches Write, so it starts no count and leaves the last written time as
// the next starting point.
void UnlimitedBalanceView::ShowTime(float seconds) {
    ShowTimeRunning(seconds >= 0);
    if (seconds >= 0) {
        time.Write(*timeText, seconds);
    }
}

} // namespace Com::Pelvanto::Nyra::TopBar
