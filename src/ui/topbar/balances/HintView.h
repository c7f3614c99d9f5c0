/*
 * Declares a counter that leaves the choice of mode to its base class and supplies only what
 * differs for hints. ShowTimeRunning is not overridden, so a negative time simply hides the base's
 * time text.
 */
#pragma once

#include "ui/topbar/balances/UnlimitedBalanceView.h"

namespace Com::Pelvanto::Nyra::Economy {
class HintSystem;
}

namespace Com::Pelvanto::Nyra::TopBar {

/// The hint counter.
class HintView final : public UnlimitedBalanceView {
public:
    HintView() : UnlimitedBalanceView(Economy::CurrencyType::UnlimitedHint) {}

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    double Balance() const override;
    std::string FormatValue(double amount) const override;
    void FollowAmount(Lifetime& mode) override;
    void ShowUnlimited(bool unlimited) override;

    Ref<Node> unlimitedIcon;
    Ref<Node> timeBar;
    Service<Economy::HintSystem> hintSystem;
};

} // namespace Com::Pelvanto::Nyra::TopBar
