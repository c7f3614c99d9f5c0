#pragma once

#include "economy/currency/CurrencyType.h"
#include "ui/topbar/balances/BalanceView.h"
#include "ui/topbar/balances/TimeCounter.h"

namespace Com::Pelvanto::Nyra::Economy {
class CurrencyModifierSystem;
}

namespace Com::Pelvanto::Nyra::TopBar {

/// A counter that shows a countdown in place of its amount while a modifier makes its currency unlimited.
class UnlimitedBalanceView : public BalanceView {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

protected:
    explicit UnlimitedBalanceView(Economy::CurrencyType modifier) : modifier(modifier) {}

    void Follow() override;
    /// Subscribes to the balance, for as long as `mode` lasts.
    virtual void FollowAmount(Lifetime& mode) = 0;
    virtual void ShowUnlimited(bool unlimited) = 0;
    /// Whether a time is running; a negative one is not.
    virtual void ShowTimeRunning(bool running) { timeText->SetActive(running); }

    void OnTimeChanged(float seconds) { time.Offer(seconds); }

private:
    void ChooseMode();
    void ShowTime(float seconds);

    Economy::CurrencyType modifier;
    Ref<Label> timeText;
    Service<Economy::CurrencyModifierSystem> currencyModifierSystem;
    TimeCounter time{[this](float seconds) { ShowTime(seconds); }};
    Lifetime currentMode;
};

} // namespace Com::Pelvanto::Nyra::TopBar
