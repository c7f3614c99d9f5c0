/*
 * Declares a counter whose base class switches between amount and countdown as the UnlimitedEnergy
 * modifier comes and goes. On each switch the base calls ShowUnlimited, and for a limited balance
 * then FollowAmount, whose lifetime ends at the next switch. ShowTimeRunning replaces the base's
 * plain toggling of the time text.
 */
#pragma once

#include "ui/bars/ProgressBar.h"
#include "ui/topbar/balances/UnlimitedBalanceView.h"

namespace Com::Pelvanto::Nyra::Economy {
class EnergySystem;
}

namespace Com::Pelvanto::Nyra::TopBar {

/// The energy counter, with its bar and the time to the next refill.
class EnergyView final : public UnlimitedBalanceView {
public:
    EnergyView() : UnlimitedBalanceView(Economy::CurrencyType::UnlimitedEnergy) {}

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    void OnStart() override;
    double Balance() const override;
    std::string FormatValue(double amount) const override;
    void FollowAmount(Lifetime& mode) override;
    void ShowUnlimited(bool isUnlimited) override;
    void ShowTimeRunning(bool running) override;

    Ref<UI::ProgressBar> progressBar;
    Ref<Node> fullText;
    Ref<Node> unlimited;
    Service<Economy::EnergySystem> energySystem;
};

} // namespace Com::Pelvanto::Nyra::TopBar
