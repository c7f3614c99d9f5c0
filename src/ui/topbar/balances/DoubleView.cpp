/*
 * Shows the double gold badge while its modifier runs and feeds the time left through `time` to
 * ShowTime. The modifier's arrival or removal, and each enabling of the badge, lead to
 * SubscribeTime, which binds to the current model. ShowAndWait can raise the badge early, with
 * `waitChange` holding it up until the modifier comes.
 */
#include "ui/topbar/balances/DoubleView.h"

#include "economy/boosters/CurrencyModifierSystem.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Tweens.h"

namespace Com::Pelvanto::Nyra::TopBar {

using Economy::CurrencyType;

NYRA_COMPONENT(DoubleView)

void DoubleView::Describe(Fields& fields) {
    fields.Required("x2Text", x2Text);
    fields.Required("timeText", timeText);
}

void DoubleView::Inject(Container& services) {
    services.Fill(currencyModifierSystem);
}

void DoubleView::ShowAndWait() {
    if (!GetNode().IsActiveSelf()) {
        // Must be set before ShowBadge: activating the badge runs OnEnable and so SubscribeTime,
        // which would hide it again for want of a modifier.
        waitChange = true;
        time.Reset(0);
        time.Write(*timeText, 0);
        ShowBadge(true);
    }
}

void DoubleView::OnCreate() {
    timeText->SetActive(true);
    const auto onModifier = [this](CurrencyType key, const auto& /*model*/) {
        if (key == CurrencyType::DoubleGold) {
            SubscribeTime();
        }
    };
    // Tied to the component and not to `timeEvent`, which OnDisable resets, so a hidden badge
    // still hears of a new modifier.
    currencyModifierSystem->ActiveModifiers().Added().Subscribe(*this, onModifier);
    currencyModifierSystem->ActiveModifiers().Removed().Subscribe(*this, onModifier);
}

void DoubleView::SubscribeTime() {
    timeEvent.Reset();
    if (const auto model = currencyModifierSystem->GetModifier(CurrencyType::DoubleGold)) {
        // After ShowAndWait the counter starts at 0, the time already on show, instead of at the
        // time left.
        time.Reset(std::exchange(waitChange, false) ? 0 : model->timeLeft.Value());
        model->timeLeft.Subscribe(timeEvent, [this](float seconds) { time.Offer(seconds); });
    } else if (!waitChange) {
        time.Reset(0);
        ShowBadge(false);
    }
}

void DoubleView::ShowTime(float seconds) {
    if (seconds <= 0) {
        ShowBadge(false);
        return;
    }
    if (!GetNode().IsActiveSelf()) {
        ShowBadge(true);
        Pop();
    }
    time.Write(*timeText, seconds);
}

void DoubleView::ShowBadge(bool show) {
    x2Text->SetActive(show);
    x2Text->SetLocalScale(1);
    SetActive(show);
}

void DoubleView::Pop() {
    constexpr float PopScale = 1.4F;
    constexpr float StepTime = 0.2F;
    constexpr int Swings = 3;
    // Three swings go 1 to 1.4, back to 1 and up to 1.4, so one more step is needed to end at 1:
    // 0.8 seconds in all.
    Sequence(*this)
        .Append(Tweens::Scale(*x2Text, PopScale, StepTime).SetLoops(Swings, LoopType::Yoyo))
        .Append(Tweens::Scale(*x2Text, 1.0F, StepTime))
        .Unscaled();
}

} // namespace Com::Pelvanto::Nyra::TopBar
