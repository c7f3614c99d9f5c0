/*
 * Keeps a clamped value and moves it at once or by a tween, leaving the drawing to the subclass's
 * Show. Every move first goes through Supersede, which kills the running tween and raises `glide`,
 * so a coroutine that still waits can tell that it was replaced.
 */
#include "ui/bars/TweenedBar.h"

#include "platform/tween/Tweens.h"

namespace Com::Pelvanto::Nyra::UI {

void TweenedBar::ArrangeBarImmediately(float value) {
    Supersede();
    currentValue = std::clamp(value, min, max);
    Show(currentValue, currentValue);
}

Task<> TweenedBar::ArrangeBar(float value, float duration, std::function<void(float)> onUpdate,
                              CancellationToken token) {
    token.ThrowIfCancelled();
    Supersede();
    const int thisGlide = glide;
    const float target = std::clamp(value, min, max);
    const auto report = [this, onUpdate](float now) {
        currentValue = now;
        if (onUpdate) {
            onUpdate(now);
        }
    };
    tween = Tweens::Number(*this, currentValue, target, duration, [this, target, report](float now) {
                Show(now, target);
                report(now);
            }).SetClock(clock);

    Lifetime waiting;
    // Killing the tween ends the wait below but doesn't raise `glide`, so a cancelled glide still
    // reports its target.
    token.OnCancel(waiting, [running = tween] { running.Kill(); });
    co_await tween;
    // A replaced glide must not write its old target over the value of the newer move.
    if (glide == thisGlide) {
        report(target);
    }
}

void TweenedBar::SetRange(float newMin, float newMax, float value) {
    min = newMin;
    // `std::clamp` needs a maximum that isn't below the minimum: a range of 10 to 4 becomes 10 to
    // 10.
    max = std::max(newMin, newMax);
    ArrangeBarImmediately(value);
}

void TweenedBar::Supersede() {
    // Raised before the kill, so a waiter resumed by it already sees the new number.
    ++glide;
    std::exchange(tween, {}).Kill();
}

} // namespace Com::Pelvanto::Nyra::UI
