/*
 * Passes times on to the `show` callback, which may call back into Write. isAnimating links the
 * two: Write sets it for a long jump, and Offer then holds new times back.
 */
#include "ui/topbar/balances/TimeCounter.h"

#include "core/util/TimeUtility.h"
#include "platform/tween/Tweens.h"
#include "ui/topbar/balances/BalanceView.h"

namespace Com::Pelvanto::Nyra::TopBar {

namespace {

/// The longest jump, in seconds, that is written without a count.
constexpr float LongestStep = 10;

} // namespace

void TimeCounter::Offer(float seconds) {
    if (isAnimating) {
        waiting = seconds;
    } else {
        show(seconds);
    }
}

void TimeCounter::Write(Label& label, float seconds) {
    const auto write = [target = Ref<Label>(label)](float now) {
        target->SetText(Util::TimeUtility::StringifyTime(now));
    };
    // From 0 to 3600 is a jump over 10, so it counts; 3599 after that is a step of 1 and is
    // written at once.
    const float from = std::exchange(prevTime, seconds);
    if (std::abs(from - seconds) <= LongestStep) {
        write(seconds);
        return;
    }
    isAnimating = true;
    Tweens::Number(*this, from, seconds, BalanceView::CountTime, write).Unscaled().OnComplete(*this, [this] {
        // Cleared before `show`, whose Write may start the next count and set it again.
        isAnimating = false;
        if (const auto next = std::exchange(waiting, std::nullopt)) {
            show(*next);
        }
    });
}

void TimeCounter::Reset(float seconds) {
    GetLifetime().Reset();
    isAnimating = false;
    waiting.reset();
    prevTime = seconds;
}

} // namespace Com::Pelvanto::Nyra::TopBar
