#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Observable.h"

#include <cstdint>

namespace Com::Pelvanto::Nyra::Util {

/// Counts milliseconds down in unscaled time, for as long as it exists.
class Countdown {
public:
    /// `onExpired` is called once, when the count passes zero. It may destroy the countdown.
    Countdown(std::int64_t milliseconds, std::function<void()> onExpired);

    const Observable<std::int64_t>& TimeLeft() const { return timeLeft; }

private:
    void Tick();

    double exactTimeLeft;
    Observable<std::int64_t> timeLeft;
    std::function<void()> onExpired;
    Lifetime ticking;
};

} // namespace Com::Pelvanto::Nyra::Util
