#pragma once

#include "ui/topbar/balances/TimeCounter.h"

namespace Com::Pelvanto::Nyra::Economy {
class CurrencyModifierSystem;
}

namespace Com::Pelvanto::Nyra::TopBar {

/// The badge that is up while double gold runs. Its template must start it active, so that it hears of the modifier.
class DoubleView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// Brings the badge up at no time left, ahead of the modifier that is about to be granted.
    void ShowAndWait();

private:
    void OnCreate() override;
    void OnEnable() override { SubscribeTime(); }
    void OnDisable() override { timeEvent.Reset(); }
    void SubscribeTime();
    void ShowTime(float seconds);
    void ShowBadge(bool show);
    void Pop();

    Ref<Node> x2Text;
    Ref<Label> timeText;
    Service<Economy::CurrencyModifierSystem> currencyModifierSystem;
    TimeCounter time{[this](float seconds) { ShowTime(seconds); }};
    Lifetime timeEvent;
    bool waitChange = false;
};

} // namespace Com::Pelvanto::Nyra::TopBar
